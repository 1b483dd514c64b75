// Base64, as RFC 4648 has it.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace solitaire::baseconvert {

/// Padded with "=", without line breaks.
std::string base64_encode(std::span<const std::uint8_t> bytes);

} // namespace solitaire::baseconvert
