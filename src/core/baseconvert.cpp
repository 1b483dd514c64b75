/*
 * Turns bytes into Base64 text, three bytes to four characters at a time.
 */
#include "core/baseconvert.h"

#include <algorithm>
#include <string_view>

namespace solitaire::baseconvert {

std::string base64_encode(std::span<const std::uint8_t> bytes) {
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

    std::string text;
    while (!bytes.empty()) {
        const std::size_t taken = std::min<std::size_t>(bytes.size(), 3);
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < 3; ++i)
            group = group << 8 | (i < taken ? bytes[i] : 0);
        // One byte fills two characters and two bytes fill three; "=" fills the rest. The single
        // byte 0x4D gives the group 0x4D0000, the indices 19 and 16, and so "TQ==".
        for (std::size_t i = 0; i < 4; ++i)
            text += i <= taken ? alphabet[group >> (18 - 6 * i) & 0x3F] : '=';
        bytes = bytes.subspan(taken);
    }
    return text;
}

} // namespace solitaire::baseconvert
