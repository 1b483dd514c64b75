// The few string operations that reading the sources needs.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace assetbuilder {

std::string_view trimmed(std::string_view text);

/// The trimmed, non-empty pieces between any of the separators; by default, the words.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t\r\n");

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The number that the whole text spells, if it does.
template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc{} && stop == end ? std::optional(number) : std::nullopt;
}

} // namespace assetbuilder
