// The window and its OpenGL ES 2 context.
#pragma once

#include "engine/app/Application.h"

#include <memory>

struct SDL_Window;

namespace engine {

class Window {
public:
    struct Request {
        std::string title;
        ContextAttributes attributes;
        /// Without it: 540 x 960 screen points, or as much of that as fits the display.
        std::optional<PixelSize> size;
        /// Draws into memory, and needs no display.
        bool offscreen = false;
    };

    /// Null, with the reason logged in one line, when there is no display or no GL.
    static std::unique_ptr<Window> open(const Request& request);

    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// More than the size in screen points on a high-density display.
    PixelSize pixelSize() const;
    /// From a mouse position to pixels counted from the bottom left.
    Vec2 toPixels(int x, int y) const;
    /// Whether the pointer is inside the window now, as the window system has it, and the window has the mouse focus.
    bool hasPointer() const;
    void present();

private:
    bool startVideo(bool offscreen);
    bool create(const Request& request);

    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

} // namespace engine
