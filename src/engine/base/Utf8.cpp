#include "engine/base/Utf8.h"

#include <utf8proc.h>

namespace engine::utf8 {
namespace {

constexpr char32_t joinerCode = 0x200D;

const utf8proc_property_t& propertiesOf(char32_t code) {
    return *utf8proc_get_property(static_cast<utf8proc_int32_t>(code));
}

/// Emoji and the older symbols drawn as emoji: what a joiner can join into one.
bool isPictograph(char32_t code) {
    return propertiesOf(code).boundclass == UTF8PROC_BOUNDCLASS_EXTENDED_PICTOGRAPHIC;
}

/// How many code points or visible characters, as `take` steps over them.
template <class Take>
std::size_t countOf(std::string_view text, Take take) {
    std::size_t count = 0;
    for (; !text.empty(); ++count)
        take(text);
    return count;
}

template <class Take>
std::string_view firstOf(std::string_view text, std::size_t count, Take take) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count)
        take(rest);
    return text.substr(0, text.size() - rest.size());
}

/// The code point at the start, without taking it.
char32_t peek(std::string_view text) {
    return takeFirst(text);
}

} // namespace

char32_t takeFirst(std::string_view& text) {
    utf8proc_int32_t code = 0;
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    const utf8proc_ssize_t taken = utf8proc_iterate(bytes, static_cast<utf8proc_ssize_t>(text.size()), &code);
    text.remove_prefix(taken > 0 ? static_cast<std::size_t>(taken) : 1);
    return taken > 0 ? static_cast<char32_t>(code) : replacement;
}

std::size_t length(std::string_view text) {
    return countOf(text, takeFirst);
}

std::string_view firstCharacters(std::string_view text, std::size_t count) {
    return firstOf(text, count, takeFirst);
}

std::string_view firstBytes(std::string_view text, std::size_t count) {
    std::size_t kept = 0;
    for (std::string_view rest = text; !rest.empty(); kept = text.size() - rest.size()) {
        takeFirst(rest);
        if (text.size() - rest.size() > count)
            break;
    }
    return text.substr(0, kept);
}

std::string_view takeFirstVisible(std::string_view& text) {
    const std::string_view whole = text;
    char32_t previous = takeFirst(text);
    // What the rules must remember within one character: a run of regional indicators, or a pictograph and a joiner.
    utf8proc_int32_t state = 0;
    while (!text.empty()) {
        std::string_view rest = text;
        const char32_t next = takeFirst(rest);
        if (utf8proc_grapheme_break_stateful(static_cast<utf8proc_int32_t>(previous),
                                             static_cast<utf8proc_int32_t>(next), &state))
            break;
        previous = next;
        text = rest;
    }
    return whole.substr(0, whole.size() - text.size());
}

std::size_t visibleLength(std::string_view text) {
    return countOf(text, takeFirstVisible);
}

std::string_view firstVisible(std::string_view text, std::size_t count) {
    return firstOf(text, count, takeFirstVisible);
}

std::string withoutLooseJoiners(std::string_view text) {
    std::string kept;
    while (!text.empty()) {
        std::string_view character = takeFirstVisible(text);
        // Within one character a joiner is loose only where no pictograph follows it.
        while (!character.empty()) {
            const std::string_view code = firstCharacters(character, 1);
            const bool loose =
                takeFirst(character) == joinerCode && (character.empty() || !isPictograph(peek(character)));
            if (!loose)
                kept += code;
        }
    }
    return kept;
}

bool isInvisible(char32_t code) {
    return propertiesOf(code).ignorable;
}

} // namespace engine::utf8
