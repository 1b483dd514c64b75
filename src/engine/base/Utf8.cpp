#include "engine/base/Utf8.h"

#include <algorithm>
#include <array>
#include <span>

namespace engine::utf8 {
namespace {

constexpr char32_t joinerCode = 0x200D;

struct Range {
    char32_t first;
    char32_t last;
};

constexpr bool within(std::span<const Range> ranges, char32_t code) {
    return std::ranges::any_of(ranges, [code](Range range) { return range.first <= code && code <= range.last; });
}

/// The marks that lean on the character before them (Unicode's Mn, Mc and Me) in the scripts that a phone's keyboards
/// write, the variation selectors, the skin tones and the tags of subdivision flags.
constexpr std::array extenders{
    Range{0x0300, 0x036F},   Range{0x0483, 0x0489},   Range{0x0591, 0x05BD},   Range{0x05BF, 0x05BF},
    Range{0x05C1, 0x05C2},   Range{0x05C4, 0x05C5},   Range{0x05C7, 0x05C7},   Range{0x0610, 0x061A},
    Range{0x064B, 0x065F},   Range{0x0670, 0x0670},   Range{0x06D6, 0x06DC},   Range{0x06DF, 0x06E4},
    Range{0x06E7, 0x06E8},   Range{0x06EA, 0x06ED},   Range{0x0711, 0x0711},   Range{0x0730, 0x074A},
    Range{0x07A6, 0x07B0},   Range{0x0816, 0x082D},   Range{0x0859, 0x085B},   Range{0x08D3, 0x0903},
    Range{0x093A, 0x094F},   Range{0x0951, 0x0957},   Range{0x0962, 0x0963},   Range{0x0981, 0x0983},
    Range{0x09BC, 0x09BC},   Range{0x09BE, 0x09C4},   Range{0x09C7, 0x09CD},   Range{0x09D7, 0x09D7},
    Range{0x09E2, 0x09E3},   Range{0x0A01, 0x0A03},   Range{0x0A3C, 0x0A51},   Range{0x0A70, 0x0A71},
    Range{0x0A75, 0x0A75},   Range{0x0A81, 0x0A83},   Range{0x0ABC, 0x0ABC},   Range{0x0ABE, 0x0ACD},
    Range{0x0AE2, 0x0AE3},   Range{0x0B01, 0x0B03},   Range{0x0B3C, 0x0B3C},   Range{0x0B3E, 0x0B4D},
    Range{0x0B55, 0x0B57},   Range{0x0B62, 0x0B63},   Range{0x0B82, 0x0B82},   Range{0x0BBE, 0x0BD7},
    Range{0x0C00, 0x0C04},   Range{0x0C3E, 0x0C56},   Range{0x0C62, 0x0C63},   Range{0x0C81, 0x0C83},
    Range{0x0CBC, 0x0CBC},   Range{0x0CBE, 0x0CCD},   Range{0x0CD5, 0x0CD6},   Range{0x0CE2, 0x0CE3},
    Range{0x0D00, 0x0D03},   Range{0x0D3B, 0x0D3C},   Range{0x0D3E, 0x0D4D},   Range{0x0D57, 0x0D57},
    Range{0x0D62, 0x0D63},   Range{0x0D81, 0x0D83},   Range{0x0DCA, 0x0DF3},   Range{0x0E31, 0x0E31},
    Range{0x0E34, 0x0E3A},   Range{0x0E47, 0x0E4E},   Range{0x0EB1, 0x0EB1},   Range{0x0EB4, 0x0EBC},
    Range{0x0EC8, 0x0ECD},   Range{0x0F18, 0x0F19},   Range{0x0F35, 0x0F39},   Range{0x0F3E, 0x0F3F},
    Range{0x0F71, 0x0F84},   Range{0x0F86, 0x0F87},   Range{0x0F8D, 0x0FBC},   Range{0x102B, 0x103E},
    Range{0x1056, 0x1059},   Range{0x105E, 0x1060},   Range{0x1062, 0x1064},   Range{0x1067, 0x106D},
    Range{0x1071, 0x1074},   Range{0x1082, 0x108D},   Range{0x108F, 0x108F},   Range{0x109A, 0x109D},
    Range{0x135D, 0x135F},   Range{0x1712, 0x1714},   Range{0x17B4, 0x17D3},   Range{0x17DD, 0x17DD},
    Range{0x180B, 0x180D},   Range{0x1AB0, 0x1AFF},   Range{0x1B00, 0x1B04},   Range{0x1B34, 0x1B44},
    Range{0x1DC0, 0x1DFF},   Range{0x200C, 0x200C},   Range{0x20D0, 0x20FF},   Range{0x2CEF, 0x2CF1},
    Range{0x2DE0, 0x2DFF},   Range{0x302A, 0x302F},   Range{0x3099, 0x309A},   Range{0xA66F, 0xA672},
    Range{0xA674, 0xA67D},   Range{0xA69E, 0xA69F},   Range{0xA6F0, 0xA6F1},   Range{0xA802, 0xA802},
    Range{0xA806, 0xA806},   Range{0xA80B, 0xA80B},   Range{0xA823, 0xA827},   Range{0xA880, 0xA881},
    Range{0xA8B4, 0xA8C5},   Range{0xA8E0, 0xA8F1},   Range{0xA926, 0xA92D},   Range{0xA947, 0xA953},
    Range{0xA980, 0xA983},   Range{0xA9B3, 0xA9C0},   Range{0xAA29, 0xAA36},   Range{0xAAEB, 0xAAEF},
    Range{0xABE3, 0xABED},   Range{0xFB1E, 0xFB1E},   Range{0xFE00, 0xFE0F},   Range{0xFE20, 0xFE2F},
    Range{0x1F3FB, 0x1F3FF}, Range{0xE0020, 0xE007F}, Range{0xE0100, 0xE01EF},
};

/// Pictographs, which a joiner can join into one: emoji and the older symbols that are drawn as emoji.
constexpr std::array pictographs{
    Range{0x00A9, 0x00A9},   Range{0x00AE, 0x00AE},   Range{0x203C, 0x203C},   Range{0x2049, 0x2049},
    Range{0x2122, 0x2122},   Range{0x2139, 0x2139},   Range{0x2194, 0x21AA},   Range{0x231A, 0x23FF},
    Range{0x24C2, 0x24C2},   Range{0x25AA, 0x25FE},   Range{0x2600, 0x27BF},   Range{0x2934, 0x2935},
    Range{0x2B05, 0x2B55},   Range{0x3030, 0x3030},   Range{0x303D, 0x303D},   Range{0x3297, 0x3299},
    Range{0x1F000, 0x1F1E5}, Range{0x1F200, 0x1F3FA}, Range{0x1F400, 0x1FFFD},
};

constexpr Range regionalIndicators{0x1F1E6, 0x1F1FF};

bool isExtender(char32_t code) {
    return within(extenders, code);
}

bool isPictograph(char32_t code) {
    return within(pictographs, code);
}

bool isRegionalIndicator(char32_t code) {
    return regionalIndicators.first <= code && code <= regionalIndicators.last;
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

std::size_t announcedLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if (lead < 0xC2 || lead > 0xF4)
        return 0;
    return lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

} // namespace

char32_t takeFirst(std::string_view& text) {
    const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(text[index]); };
    const std::size_t length = announcedLength(byte(0));
    bool wellFormed = length > 0 && length <= text.size();
    char32_t character = length == 1 ? byte(0) : byte(0) & (0x7FU >> length);
    for (std::size_t i = 1; wellFormed && i < length; ++i) {
        wellFormed = (byte(i) & 0xC0U) == 0x80;
        character = character << 6U | (byte(i) & 0x3FU);
    }
    text.remove_prefix(wellFormed ? length : 1);
    return wellFormed ? character : replacement;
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
    const char32_t base = takeFirst(text);
    if (isRegionalIndicator(base) && !text.empty() && isRegionalIndicator(peek(text)))
        takeFirst(text);
    bool joinable = isPictograph(base);
    while (!text.empty()) {
        const char32_t next = peek(text);
        if (next == joinerCode) {
            takeFirst(text);
            if (!text.empty() && joinable && isPictograph(peek(text)))
                takeFirst(text);
            else
                joinable = false;
        } else if (isExtender(next)) {
            takeFirst(text);
        } else {
            break;
        }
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
    return code == joinerCode || code == 0x200C || (0xFE00 <= code && code <= 0xFE0F) ||
           (0xE0020 <= code && code <= 0xE007F) || (0xE0100 <= code && code <= 0xE01EF);
}

} // namespace engine::utf8
