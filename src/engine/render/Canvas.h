// A texture that frames are drawn into in place of the window, with the frame buffer and stencil that this takes. They
// are made when it is first drawn into and kept with it, so that drawing into it again takes no new memory.
#pragma once

#include "engine/render/Texture.h"

namespace engine {

class Canvas {
public:
    /// Touches GL only when it is first drawn into.
    explicit Canvas(PixelSize size);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    PixelSize size() const { return size_; }
    Texture& texture() { return texture_; }

    /// Drawing goes into it for as long as the returned object lives, and then to the window again.
    class Drawing {
    public:
        Drawing(const Drawing&) = delete;
        Drawing& operator=(const Drawing&) = delete;
        ~Drawing();

    private:
        friend Canvas;
        Drawing() = default;
    };
    [[nodiscard]] Drawing drawInto();

private:
    PixelSize size_;
    Texture texture_;
    unsigned stencil_ = 0;
    unsigned framebuffer_ = 0;
};

} // namespace engine
