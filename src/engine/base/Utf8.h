// Walking and cutting UTF-8 text without ever splitting a character, either a code point or what a reader sees as one
// character.
#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

constexpr char32_t replacement = 0xFFFD;
/// The zero-width joiner, which makes one pictograph of two.
constexpr std::string_view joiner = "\u200D";

/// Takes the first character off a text that is not empty. A malformed byte reads as `replacement`.
char32_t takeFirst(std::string_view& text);

std::size_t length(std::string_view text);
std::string_view firstCharacters(std::string_view text, std::size_t count);
/// The longest run of whole characters that fits into `count` bytes.
std::string_view firstBytes(std::string_view text, std::size_t count);

/// What a reader sees as one character, by Unicode's rules for every script: a base with the marks, variation
/// selectors and skin tones that follow it, the pictographs that zero-width joiners join to it, a Hangul syllable of
/// jamo, or a flag of two regional indicators. Takes it off a text that is not empty. A joiner that joins nothing
/// stays with the character before it.
std::string_view takeFirstVisible(std::string_view& text);
std::size_t visibleLength(std::string_view text);
std::string_view firstVisible(std::string_view text, std::size_t count);
/// Drops every zero-width joiner that joins no two pictographs.
std::string withoutLooseJoiners(std::string_view text);
/// Characters that no font need draw, such as the joiner and the variation selectors.
bool isInvisible(char32_t code);

} // namespace engine::utf8
