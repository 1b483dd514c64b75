#include "engine/app/Window.h"

#include "engine/base/Log.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

namespace engine {
namespace {

constexpr PixelSize preferredSize{540, 960};
constexpr int titleBarAllowance = 40;

PixelSize largestThatFits() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return preferredSize;
    // In steps of 9 x 16, so that the aspect stays exact.
    const int steps = std::clamp(std::min(usable.w / 9, (usable.h - titleBarAllowance) / 16), 10, 60);
    return {9 * steps, 16 * steps};
}

void requestContext(const ContextAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
}

/// SDL falls back on a driver that shows nothing when it finds no display. Nobody wants that unless they ask for it.
bool fellBackToInvisibleDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (driver == "offscreen" || driver == "dummy") && (!wanted || driver != wanted);
}

/// Asked for a display outside a desktop session, the Wayland library prints a complaint of its own.
void skipWaylandOutsideASession() {
#ifdef SDL_VIDEO_DRIVER_WAYLAND
    if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY"))
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,kmsdrm", SDL_HINT_DEFAULT);
#endif
}

} // namespace

std::unique_ptr<Window> Window::open(const Request& request) {
    auto window = std::make_unique<Window>();
    if (!window->startVideo(request.offscreen)) {
        logProblem("cannot open a window: there is no display");
        return nullptr;
    }
    if (!window->create(request)) {
        logProblem("cannot open a window with OpenGL ES 2: %s", SDL_GetError());
        return nullptr;
    }
    return window;
}

Window::~Window() {
    if (context_)
        SDL_GL_DeleteContext(context_);
    if (window_)
        SDL_DestroyWindow(window_);
    if (videoStarted_)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::startVideo(bool offscreen) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        skipWaylandOutsideASession();
    videoStarted_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    return videoStarted_ && !fellBackToInvisibleDriver();
}

bool Window::create(const Request& request) {
    requestContext(request.attributes);
    const PixelSize size = request.size ? *request.size : largestThatFits();
    // A size that was asked for is meant in pixels, whatever the display's density.
    const Uint32 flags = SDL_WINDOW_OPENGL | (request.size ? 0 : SDL_WINDOW_ALLOW_HIGHDPI);
    window_ = SDL_CreateWindow(request.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                               size.height, flags);
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    if (!context_)
        return false;
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    return true;
}

PixelSize Window::pixelSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
    return size;
}

Vec2 Window::toPixels(int x, int y) const {
    PixelSize screenPoints;
    SDL_GetWindowSize(window_, &screenPoints.width, &screenPoints.height);
    const Size size = screenPoints.toSize();
    return pixelSize().toSize().at((static_cast<float>(x) + 0.5f) / size.width,
                                   1 - (static_cast<float>(y) + 0.5f) / size.height);
}

bool Window::hasPointer() const {
    SDL_Point pointer;
    SDL_GetGlobalMouseState(&pointer.x, &pointer.y);
    SDL_Rect frame;
    SDL_GetWindowPosition(window_, &frame.x, &frame.y);
    SDL_GetWindowSize(window_, &frame.w, &frame.h);
    // Over another window that covers this one, the focus is not ours; beside it, a captured pointer may keep it.
    return SDL_GetMouseFocus() == window_ && SDL_PointInRect(&pointer, &frame) == SDL_TRUE;
}

void Window::present() {
    SDL_GL_SwapWindow(window_);
}

} // namespace engine
