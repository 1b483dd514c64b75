#include "engine/app/FrameLoop.h"

#include "engine/app/Director.h"
#include "engine/app/Window.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/input/InputDispatcher.h"
#include "engine/io/FileWriter.h"

#include <SDL.h>
// Last: with the X11 video driver it brings Xlib, whose macros would change names in any header after it.
#include <SDL_syswm.h>

#include <algorithm>
#include <thread>
#include <utility>

namespace engine {
namespace {

constexpr float longestFrame = 0.25f;
constexpr std::chrono::nanoseconds frameInterval{1'000'000'000 / 60};
constexpr int backgroundPollMilliseconds = 100;

bool leftIn(Uint32 buttons) {
    return (buttons & SDL_BUTTON_LMASK) != 0;
}

/// Where in the window, in the mouse's coordinates, the window system says that the left button went down, if that is
/// what the message is.
std::optional<SDL_Point> leftPressIn(const SDL_SysWMmsg& message) {
#ifdef SDL_VIDEO_DRIVER_X11
    if (message.subsystem == SDL_SYSWM_X11) {
        const XEvent& event = message.msg.x11.event;
        if (event.type == ButtonPress && event.xbutton.button == Button1)
            return SDL_Point{event.xbutton.x, event.xbutton.y};
    }
#endif
    return std::nullopt;
}

} // namespace

FrameLoop::FrameLoop(Application& application, Window& window, FrameClock clock, ButtonProbe button)
    : application_(application), window_(window), clock_(std::move(clock)), button_(std::move(button)) {
    if (!clock_.waitUntil)
        clock_.waitUntil = [](Clock::time_point until) { std::this_thread::sleep_until(until); };
    if (!button_.heldNow)
        button_.heldNow = [] { return leftIn(SDL_GetGlobalMouseState(nullptr, nullptr)); };
    if (!button_.heldByEvents)
        button_.heldByEvents = [] {
            SDL_PumpEvents();
            return leftIn(SDL_GetMouseState(nullptr, nullptr));
        };
    if (!button_.pointerInside)
        button_.pointerInside = [&window] { return window.hasPointer(); };
    // The window system's own events tell a press that SDL drops.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool FrameLoop::turn() {
    const bool idle = inBackground_ || !director().isAnimating();
    if (idle)
        SDL_WaitEventTimeout(nullptr, backgroundPollMilliseconds);
    const Vec2 pointerBefore = pointer_;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;)
        handle(event);
    checkTheButton(pointerBefore);
    director().input().deliverMove();

    if (closed_ || director().isEnding())
        return false;
    if (!inBackground_ && director().isAnimating())
        makeFrame();
    else
        // Work from other threads cannot wait for the next frame: a reward arrives while the ad covers the game, and
        // the player may never come back to it.
        runMainThreadQueue();
    return true;
}

void FrameLoop::makeFrame() {
    const Clock::time_point now = clock_.now();
    const float elapsed = std::chrono::duration<float>(now - lastFrame_.value_or(now)).count();
    lastFrame_ = now;

    director().step(std::min(elapsed, longestFrame));
    director().draw();
    window_.present();
    if (director().framesDrawn() == 1)
        logInfo("first frame shown");

    // With vsync at 60 Hz the time is up already; without it, or on a faster display, this holds the rate.
    nextFrame_ = std::max(nextFrame_ + frameInterval, now);
    clock_.waitUntil(nextFrame_);
}

void FrameLoop::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: closed_ = true; break;
    case SDL_APP_WILLENTERBACKGROUND: enterBackground(); break;
    case SDL_APP_DIDENTERFOREGROUND: enterForeground(); break;
    case SDL_WINDOWEVENT: handleWindowEvent(event.window.event); break;
    case SDL_SYSWMEVENT:
        if (!inBackground_)
            handleWindowSystemEvent(*event.syswm.msg);
        break;
    default:
        if (!inBackground_) {
            handleMouse(event);
            handleKey(event);
        }
    }
}

void FrameLoop::handleWindowEvent(int kind) {
    // The pointer comes back from outside, where a release may have gone; or the window loses the focus, and with it
    // the pointer grab.
    if (kind == SDL_WINDOWEVENT_ENTER || kind == SDL_WINDOWEVENT_FOCUS_LOST)
        buttonInDoubt_ = true;
    if (kind == SDL_WINDOWEVENT_MINIMIZED)
        enterBackground();
    else if (kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_MAXIMIZED)
        enterForeground();
}

// After a lost release SDL holds the button down, and drops the next press as one that it has told already. A poll at
// the end of a turn sees that press only while it lasts, and only inside the window if the pointer is still there: a
// late turn sees none of a short drag, and takes one that has left the window for a press elsewhere. So the window
// system's own word of the press, which comes only for a press in this window, begins the touch where it happened,
// however late the loop reads it.
void FrameLoop::handleWindowSystemEvent(const SDL_SysWMmsg& message) {
    const auto press = leftPressIn(message);
    if (!press || (buttonState_ != ButtonState::ReleaseLost && buttonState_ != ButtonState::PressedElsewhere))
        return;
    buttonState_ = ButtonState::PressedInside;
    pointer_ = pointAt(press->x, press->y);
    director().input().touchBegan(pointer_);
}

Vec2 FrameLoop::pointAt(int x, int y) const {
    return window_.toPixels(x, y) * (1 / director().pixelsPerPoint());
}

void FrameLoop::handleMouse(const SDL_Event& event) {
    InputDispatcher& input = director().input();
    const bool button = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP;
    if (button && event.button.button == SDL_BUTTON_LEFT) {
        pointer_ = pointAt(event.button.x, event.button.y);
        handleButton(event.type == SDL_MOUSEBUTTONDOWN, event.button.which == SDL_TOUCH_MOUSEID, pointer_);
    } else if (event.type == SDL_MOUSEMOTION) {
        buttonInDoubt_ = buttonInDoubt_ || input.isTouching();
        pointer_ = pointAt(event.motion.x, event.motion.y);
        input.touchMoved(pointer_);
    } else if (event.type == SDL_MOUSEWHEEL)
        input.wheelTurned(pointAt(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
}

void FrameLoop::handleButton(bool pressed, bool byFinger, Vec2 location) {
    InputDispatcher& input = director().input();
    // The events tell presses and releases again, so they know where the button is.
    const ButtonState before =
        std::exchange(buttonState_, pressed && byFinger ? ButtonState::FingerDown : ButtonState::EventsTell);
    if (pressed) {
        input.touchBegan(location);
        return;
    }
    // After a lost release the events swallow the next press, and only its release comes; unless the window system
    // showed that press inside, and its touch is going on.
    if (before == ButtonState::ReleaseLost || before == ButtonState::PressedElsewhere)
        input.touchBegan(location);
    input.touchEnded(location);
}

// Runs once the queue is empty, so that a release that is in it ends the touch where it happened. Until the events
// tell a release that they lost, they tell no press, and the window system is the one to ask.
void FrameLoop::checkTheButton(Vec2 pointerBefore) {
    const bool inDoubt = std::exchange(buttonInDoubt_, false);
    if (inBackground_)
        return;
    InputDispatcher& input = director().input();
    switch (buttonState_) {
    case ButtonState::FingerDown: return;
    case ButtonState::EventsTell:
        // Up now, but its release may be on the way: the events that came before the answer tell.
        if (!inDoubt || button_.heldNow() || !button_.heldByEvents())
            return;
        buttonState_ = ButtonState::ReleaseLost;
        logInfo("the button's release was lost; a touch that was going on is cancelled");
        // The player let go elsewhere: what the pointer meets on its way back in is not where the touch ended.
        input.touchCancelled();
        return;
    case ButtonState::ReleaseLost:
        if (!button_.heldNow())
            return;
        if (!button_.pointerInside()) {
            buttonState_ = ButtonState::PressedElsewhere;
            return;
        }
        buttonState_ = ButtonState::PressedInside;
        // A press comes before the moves that follow it, and this turn's moves may have carried the pointer off.
        input.touchBegan(pointerBefore);
        input.touchMoved(pointer_);
        return;
    case ButtonState::PressedInside:
        // Up now, and no release on its way: that one was lost as well.
        if (button_.heldNow() || !button_.heldByEvents())
            return;
        buttonState_ = ButtonState::ReleaseLost;
        input.touchCancelled();
        return;
    case ButtonState::PressedElsewhere:
        if (!button_.heldNow())
            buttonState_ = ButtonState::ReleaseLost;
        return;
    }
}

void FrameLoop::handleKey(const SDL_Event& event) {
    InputDispatcher& input = director().input();
    const auto is = [&](SDL_EventType type, SDL_Keycode key) {
        return event.type == type && event.key.keysym.sym == key;
    };
    if (event.type == SDL_TEXTINPUT)
        input.textTyped(event.text.text);
    else if (is(SDL_KEYUP, SDLK_ESCAPE) || is(SDL_KEYUP, SDLK_AC_BACK))
        input.backKeyReleased();
    else if (is(SDL_KEYDOWN, SDLK_BACKSPACE))
        input.backspacePressed();
    else if (is(SDL_KEYDOWN, SDLK_RETURN) || is(SDL_KEYDOWN, SDLK_KP_ENTER))
        input.enterPressed();
}

void FrameLoop::enterBackground() {
    if (inBackground_)
        return;
    inBackground_ = true;
    logInfo("in the background");
    director().input().touchCancelled();
    application_.enteredBackground();
    // A phone may end an app in the background without a word, and this is also the last call of an orderly end. A
    // disk that fails is not waited for long: the phone would end the app for hanging.
    fileWriter().flush(FileWriter::patience);
}

void FrameLoop::enterForeground() {
    if (!inBackground_)
        return;
    inBackground_ = false;
    // The button may have been let go while the window was hidden, where its events could not see it.
    buttonInDoubt_ = true;
    logInfo("in the foreground");
    lastFrame_.reset();
    application_.enteringForeground();
}

} // namespace engine
