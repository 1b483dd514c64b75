// Pixels in memory: RGBA with premultiplied alpha, rows from the top.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <optional>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {

class Image {
public:
    /// All transparent.
    explicit Image(PixelSize size);

    /// Reads a PNG or JPEG file; nothing if it is damaged or absurdly large. Any thread.
    static std::optional<Image> load(const std::string& path);
    /// From a surface with straight alpha.
    static std::optional<Image> from(SDL_Surface& surface);
    bool savePng(const std::string& path) const;

    PixelSize size() const { return size_; }
    /// No pixel lets anything through.
    bool isOpaque() const;
    Color& at(int x, int y) { return pixels_[y * size_.width + x]; }
    Color at(int x, int y) const { return pixels_[y * size_.width + x]; }
    const std::vector<Color>& pixels() const { return pixels_; }
    Color* data() { return pixels_.data(); }

    void flipVertically();
    /// Each pixel the average of four, for the next level of a mipmap. A side of one stays one.
    Image halved() const;

private:
    PixelSize size_;
    std::vector<Color> pixels_;
};

} // namespace engine
