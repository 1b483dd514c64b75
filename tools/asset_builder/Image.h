// A bitmap in memory: 8-bit RGBA with straight alpha, top row first.
#pragma once

#include <cstdint>
#include <vector>

namespace assetbuilder {

struct PixelSize {
    int width = 0;
    int height = 0;

    int area() const { return width * height; }
};

struct Pixel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    bool operator==(const Pixel&) const = default;
};

class Image {
public:
    Image() = default;
    explicit Image(PixelSize size, Pixel fill = {})
        : size_(size), pixels_(static_cast<std::size_t>(size.area()), fill) {}

    PixelSize size() const { return size_; }
    const Pixel* data() const { return pixels_.data(); }
    Pixel& at(int x, int y) { return pixels_[index(x, y)]; }
    const Pixel& at(int x, int y) const { return pixels_[index(x, y)]; }

    /// Copies another image in, and repeats its edge pixels for `extrusion` pixels around it so that a filtering
    /// sampler finds nothing foreign there. What falls outside this image is dropped.
    void paste(const Image& source, int left, int top, int extrusion = 0);

private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(size_.width) + static_cast<std::size_t>(x);
    }

    PixelSize size_;
    std::vector<Pixel> pixels_;
};

} // namespace assetbuilder
