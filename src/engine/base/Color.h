// Colours, as bytes and as fractions. They are not premultiplied unless it is said.
#pragma once

#include <cstdint>

namespace engine {

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    friend constexpr bool operator==(Color, Color) = default;
    constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }

    /// One colour seen through the other.
    friend constexpr Color operator*(Color x, Color y) {
        const auto product = [](int p, int q) { return static_cast<std::uint8_t>((p * q + 127) / 255); };
        return {product(x.r, y.r), product(x.g, y.g), product(x.b, y.b), product(x.a, y.a)};
    }
    constexpr Color premultiplied() const { return *this * Color{a, a, a, 255}; }
};

constexpr Color white{255, 255, 255};
constexpr Color transparent{0, 0, 0, 0};

struct ColorF {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static constexpr ColorF of(Color c) {
        const auto fraction = [](std::uint8_t channel) { return static_cast<float>(channel) / 255; };
        return {fraction(c.r), fraction(c.g), fraction(c.b), fraction(c.a)};
    }

    /// Channels outside 0 to 1 are clamped.
    constexpr Color toBytes() const {
        const auto byte = [](float channel) {
            return static_cast<std::uint8_t>(channel <= 0 ? 0 : channel >= 1 ? 255 : channel * 255 + 0.5f);
        };
        return {byte(r), byte(g), byte(b), byte(a)};
    }
};

} // namespace engine
