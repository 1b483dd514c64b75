/*
 * Checks how text is cut at commas and how each piece is read as an int.
 */
#include "services/stringhelper.h"

#include <gtest/gtest.h>

#include <climits>

namespace solitaire {
namespace {

TEST(SplitString, ReadsOneNumberFromEachPiece) {
    // A trailing comma adds no piece, an empty piece between commas reads as 0, and numbers out of
    // range stop at the nearest int limit.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"", {}},
        {"1,24,5", {1, 24, 5}},
        {"1,2,", {1, 2}},
        {"a,,3", {0, 0, 3}},
        {" 4,5x", {4, 5}},
        {"+7,-3,+-3,- 3", {7, -3, 0, 0}},
        {"2147483648,-2147483649", {INT_MAX, INT_MIN}},
    };
    for (const auto& [text, numbers] : cases)
        EXPECT_EQ(stringhelper::splitString(text, ','), numbers) << text;
}

} // namespace
} // namespace solitaire
