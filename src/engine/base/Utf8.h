// Walking and cutting UTF-8 text without ever splitting a character.
#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

constexpr char32_t replacement = 0xFFFD;

/// Takes the first character off a text that is not empty. A malformed byte reads as `replacement`.
char32_t takeFirst(std::string_view& text);

std::size_t length(std::string_view text);
std::string_view firstCharacters(std::string_view text, std::size_t count);
/// The longest run of whole characters that fits into `count` bytes.
std::string_view firstBytes(std::string_view text, std::size_t count);

} // namespace engine::utf8
