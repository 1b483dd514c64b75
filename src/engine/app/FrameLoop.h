// Turns the window's events into touches, keys and lifecycle calls, and steps and draws at most 60 frames a second.
#pragma once

#include <chrono>
#include <functional>
#include <optional>

union SDL_Event;

namespace engine {

class Application;
class Window;

/// Where the frame loop reads the time and waits for the next frame. Tests give it one that they step by hand.
struct FrameClock {
    using Clock = std::chrono::steady_clock;

    std::function<Clock::time_point()> now = Clock::now;
    std::function<void(Clock::time_point)> waitUntil;
};

class FrameLoop {
public:
    FrameLoop(Application& application, Window& window, FrameClock clock = {});

    /// Handles what has happened and, unless in the background, makes one frame; without a frame it still does the
    /// work that other threads have sent. False once it is time to end.
    bool turn();
    /// Tells the application, unless it is there already.
    void enterBackground();

private:
    using Clock = FrameClock::Clock;

    void handle(const SDL_Event& event);
    void handleWindowEvent(int kind);
    void handleMouse(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void enterForeground();
    void makeFrame();

    Application& application_;
    Window& window_;
    FrameClock clock_;
    bool inBackground_ = false;
    bool closed_ = false;
    std::optional<Clock::time_point> lastFrame_;
    Clock::time_point nextFrame_;
};

} // namespace engine
