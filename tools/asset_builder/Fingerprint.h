// A hash of everything an output is made from: while it stays the same, the output need not be made again.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace assetbuilder {

class Fingerprint {
public:
    Fingerprint& add(std::string_view bytes) { return mix(std::hash<std::string_view>{}(bytes)); }
    Fingerprint& add(Fingerprint other) { return mix(other.value_); }

    std::uint64_t value() const { return value_; }

private:
    Fingerprint& mix(std::uint64_t hash) {
        constexpr std::uint64_t oddMultiplier = 0x9E3779B97F4A7C15;
        value_ = (value_ ^ hash) * oddMultiplier;
        value_ ^= value_ >> 32;
        return *this;
    }

    std::uint64_t value_ = 1;
};

} // namespace assetbuilder
