/*
 * Checks that JSON is read strictly and written in a fixed layout. Reading goes from a
 * JsonDocument to its root and on by key or index; a wrong type or an absent key gives an empty
 * result instead of an error, so lookups can be chained.
 */
#include "engine/io/Json.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

using namespace std::string_literals;

std::string nested(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(JsonTest, AValueReadsOnlyAsItsOwnType) {
    const JsonDocument document(R"({"flag": true, "minus": -1, "wide": 4294967296, "half": 0.5, "list": [7, "8"]})");
    const Json root = document.root();

    EXPECT_EQ(root["flag"].asBool(), true);
    EXPECT_EQ(root["flag"].asInt(), std::nullopt);
    EXPECT_EQ(root["minus"].asInt(), -1);
    // asBits takes negative numbers too: -1 has all 64 bits set, which is the largest unsigned
    // value, while asUnsigned refuses it. The wide value is 2 to the power of 32, one bit too many
    // for asInt.
    EXPECT_EQ(root["minus"].asBits(), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(root["wide"].asInt(), std::nullopt);
    EXPECT_EQ(root["minus"].asUnsigned(), std::nullopt);
    EXPECT_EQ(root["wide"].asBits(), 1ULL << 32);
    EXPECT_EQ(root["wide"].asUnsigned(), 1ULL << 32);
    EXPECT_EQ(root["half"].asBits(), std::nullopt);
    EXPECT_EQ(root["list"].elements().at(1).asString(), "8");
    EXPECT_EQ(root.members().at(3).first, "half");

    EXPECT_TRUE(root.elements().empty());
    EXPECT_TRUE(root["list"].members().empty());
    EXPECT_FALSE(root["list"]["absent"]["deeper"].exists());
}

TEST(JsonTest, WhatIsNotExactlyOneSaneValueHasNoRoot) {
    // The last text starts with a string holding one escaped backslash. A depth check that took
    // the quote after it for an escaped one would count the million brackets as part of the
    // string.
    for (const std::string& text : {""s, " "s, "{"s, "{} {}"s, "[1,]"s, "{} // note"s, "{}\0trailing"s, "\"\\"s,
                                    "\xff\xfe"s, nested(1'000'000), "[\"\\\\\"," + nested(1'000'000) + "]"}) {
        const JsonDocument document(text);
        EXPECT_FALSE(document.root().exists()) << text.substr(0, 20);
    }
}

TEST(JsonTest, OddStringsAreReadBackAsTheyWereWritten) {
    // The last string starts with a quote, so its 500 brackets are plain text only if that quote
    // is escaped on writing and understood on reading.
    for (const std::string& odd : {""s, "a\0b"s, "Çağrı 🂡"s, "cut \xe2\x82"s, "\"" + std::string(500, '[')}) {
        JsonWriter json;
        json.object([&] { json.member(odd, odd); });
        const JsonDocument document(json.text());
        EXPECT_EQ(document.root()[odd].asString(), odd);
    }
}

TEST(JsonTest, WritesOneMemberToALineIndentedByFour) {
    JsonWriter json;
    json.object([&] {
        json.member("chip", std::numeric_limits<std::uint64_t>::max());
        json.member("name", "Zoë");
        json.key("skins").array([] {});
        json.key("decks").array([&] {
            json.value(-1);
            json.value(true);
        });
    });
    EXPECT_EQ(json.text(), R"({
    "chip": 18446744073709551615,
    "name": "Zoë",
    "skins": [],
    "decks": [
        -1,
        true
    ]
})");
}

} // namespace
} // namespace engine
