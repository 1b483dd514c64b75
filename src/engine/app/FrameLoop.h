// Turns the window's events into touches, keys and lifecycle calls, and steps and draws at most 60 frames a second.
#pragma once

#include <chrono>
#include <optional>

union SDL_Event;

namespace engine {

class Application;
class Window;

class FrameLoop {
public:
    FrameLoop(Application& application, Window& window);

    /// Handles what has happened and, unless in the background, makes one frame. False once it is time to end.
    bool turn();
    /// Tells the application, unless it is there already.
    void enterBackground();

private:
    using Clock = std::chrono::steady_clock;

    void handle(const SDL_Event& event);
    void handleWindowEvent(int kind);
    void handleMouse(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void enterForeground();
    void makeFrame();

    Application& application_;
    Window& window_;
    bool inBackground_ = false;
    bool closed_ = false;
    std::optional<Clock::time_point> lastFrame_;
    Clock::time_point nextFrame_;
};

} // namespace engine
