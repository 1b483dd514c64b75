/*
 * Reads ints from text without throwing on malformed input. Both public readers share
 * readLeadingInt and differ only in what they make of its inRange flag, while splitString uses the
 * clamping one for each piece.
 */
#include "services/stringhelper.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace solitaire::stringhelper {

namespace {

/// A number beyond an int's range reads as the nearest limit.
struct Reading {
    std::optional<int> number;
    bool inRange = true;
};

Reading readLeadingInt(std::string_view text) {
    // Blank text has no such character and gives npos; the minimum then empties the text instead
    // of cutting past its end.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    // from_chars reads a minus sign, but not a plus sign.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);

    int value = 0;
    const std::errc error = std::from_chars(text.data(), text.data() + text.size(), value).ec;
    if (error == std::errc::invalid_argument)
        return {};
    // from_chars leaves the value unchanged here, so the sign picks the limit.
    if (error == std::errc::result_out_of_range)
        return {text.starts_with('-') ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max(), false};
    return {value};
}

} // namespace

std::optional<int> leadingInt(std::string_view text) {
    return readLeadingInt(text).number;
}

std::optional<int> leadingIntInRange(std::string_view text) {
    const Reading reading = readLeadingInt(text);
    return reading.inRange ? reading.number : std::nullopt;
}

std::vector<int> splitString(std::string_view text, char delimiter) {
    std::vector<int> numbers;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find(delimiter));
        numbers.push_back(leadingInt(piece).value_or(0));
        // Takes the delimiter along, if there is one: "7,,31," gives 7, 0 and 31.
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
    }
    return numbers;
}

} // namespace solitaire::stringhelper
