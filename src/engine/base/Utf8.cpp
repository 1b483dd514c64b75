#include "engine/base/Utf8.h"

namespace engine::utf8 {
namespace {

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
    std::size_t count = 0;
    for (; !text.empty(); ++count)
        takeFirst(text);
    return count;
}

std::string_view firstCharacters(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count)
        takeFirst(rest);
    return text.substr(0, text.size() - rest.size());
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

} // namespace engine::utf8
