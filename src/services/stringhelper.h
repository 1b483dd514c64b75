// Reading numbers out of text from outside.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace solitaire::stringhelper {

/// The decimal number that a text begins with, after any white space; one beyond an int's range gives the nearest
/// limit. What follows the number is ignored.
std::optional<int> leadingInt(std::string_view text);
/// The same, but nothing for a number beyond an int's range.
std::optional<int> leadingIntInRange(std::string_view text);

/// One number for each piece between the delimiters, 0 for a piece that has none. A last delimiter starts no piece.
std::vector<int> splitString(std::string_view text, char delimiter);

} // namespace solitaire::stringhelper
