// Turns the window's events into touches, keys and lifecycle calls, and steps and draws at most 60 frames a second.
#pragma once

#include "engine/base/Geometry.h"

#include <chrono>
#include <functional>
#include <optional>

union SDL_Event;
struct SDL_SysWMmsg;

namespace engine {

class Application;
class Window;

/// Where the frame loop reads the time and waits for the next frame. Tests give it one that they step by hand.
struct FrameClock {
    using Clock = std::chrono::steady_clock;

    std::function<Clock::time_point()> now = Clock::now;
    std::function<void(Clock::time_point)> waitUntil;
};

/// Where the frame loop reads the left button's state. The window system's events can lose a release: its pointer grab
/// may end in the middle of a drag, or the window is hidden while the button is down, and the release then goes to
/// whatever lies under the pointer. Tests give it one that they set by hand.
struct ButtonProbe {
    /// As the window system has it now, wherever the pointer is.
    std::function<bool()> heldNow;
    /// As the events that have come in so far have it, those not yet read included.
    std::function<bool()> heldByEvents;
    /// Whether the pointer is inside the window now and the window has the mouse focus: a press anywhere else belongs
    /// to another window, over or beside this one.
    std::function<bool()> pointerInside;
};

class FrameLoop {
public:
    FrameLoop(Application& application, Window& window, FrameClock clock = {}, ButtonProbe button = {});

    /// Handles what has happened and, unless in the background, makes one frame; without a frame it still does the
    /// work that other threads have sent. False once it is time to end.
    bool turn();
    /// Tells the application, unless it is there already.
    void enterBackground();

private:
    using Clock = FrameClock::Clock;

    /// Whose word the loop takes on the left button. Any press or release from the events makes it theirs again, a
    /// finger's press the finger's; the window system's answer at the end of a turn moves it between the others.
    enum class ButtonState {
        /// The events tell presses and releases. One that a lost release would explain is checked against the window
        /// system once the queue is empty, and if the button is up there and no release is on its way, the release
        /// was lost.
        EventsTell,
        /// A finger on a touch screen, which SDL tells as the left button. Its events come from the screen itself and
        /// lose no release, while the window system's pointer knows nothing of it.
        FingerDown,
        /// A release that the events never told. Until they do, they tell no press either: the window system tells
        /// the next press, by its own event where it has one, and otherwise when asked; a release that comes alone,
        /// of a press that neither told, is a click.
        ReleaseLost,
        /// Since the release was lost, the window system has shown a press inside the window, by its own event or
        /// when asked, and the loop has begun its touch. If the button is up there before the events tell a release,
        /// that release was lost as well.
        PressedInside,
        /// Since the release was lost, the window system has shown a press in another window, which is not over until
        /// the button is up; unless the window system's own event shows that it began in this one, and the pointer had
        /// left when the loop asked.
        PressedElsewhere,
    };

    void handle(const SDL_Event& event);
    void handleWindowEvent(int kind);
    void handleWindowSystemEvent(const SDL_SysWMmsg& message);
    void handleMouse(const SDL_Event& event);
    void handleButton(bool pressed, bool byFinger, Vec2 location);
    void checkTheButton(Vec2 pointerBefore);
    Vec2 pointAt(int x, int y) const;
    void handleKey(const SDL_Event& event);
    void enterForeground();
    void makeFrame();

    Application& application_;
    Window& window_;
    FrameClock clock_;
    ButtonProbe button_;
    /// Where the events last saw the pointer.
    Vec2 pointer_;
    /// An event has come that a lost release would explain: ask the window system once the queue is empty.
    bool buttonInDoubt_ = false;
    ButtonState buttonState_ = ButtonState::EventsTell;
    bool inBackground_ = false;
    bool closed_ = false;
    std::optional<Clock::time_point> lastFrame_;
    Clock::time_point nextFrame_;
};

} // namespace engine
