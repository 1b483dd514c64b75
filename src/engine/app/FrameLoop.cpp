#include "engine/app/FrameLoop.h"

#include "engine/app/Director.h"
#include "engine/app/Window.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/input/InputDispatcher.h"
#include "engine/io/FileWriter.h"

#include <SDL.h>

#include <algorithm>
#include <thread>
#include <utility>

namespace engine {
namespace {

constexpr float longestFrame = 0.25f;
constexpr std::chrono::nanoseconds frameInterval{1'000'000'000 / 60};
constexpr int backgroundPollMilliseconds = 100;

} // namespace

FrameLoop::FrameLoop(Application& application, Window& window, FrameClock clock)
    : application_(application), window_(window), clock_(std::move(clock)) {
    if (!clock_.waitUntil)
        clock_.waitUntil = [](Clock::time_point until) { std::this_thread::sleep_until(until); };
}

bool FrameLoop::turn() {
    const bool idle = inBackground_ || !director().isAnimating();
    if (idle)
        SDL_WaitEventTimeout(nullptr, backgroundPollMilliseconds);
    for (SDL_Event event; SDL_PollEvent(&event) != 0;)
        handle(event);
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
    default:
        if (!inBackground_) {
            handleMouse(event);
            handleKey(event);
        }
    }
}

void FrameLoop::handleWindowEvent(int kind) {
    if (kind == SDL_WINDOWEVENT_MINIMIZED)
        enterBackground();
    else if (kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_MAXIMIZED)
        enterForeground();
}

void FrameLoop::handleMouse(const SDL_Event& event) {
    InputDispatcher& input = director().input();
    const auto point = [this](int x, int y) { return window_.toPixels(x, y) * (1 / director().pixelsPerPoint()); };
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT)
        input.touchBegan(point(event.button.x, event.button.y));
    else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT)
        input.touchEnded(point(event.button.x, event.button.y));
    else if (event.type == SDL_MOUSEMOTION)
        input.touchMoved(point(event.motion.x, event.motion.y));
    else if (event.type == SDL_MOUSEWHEEL)
        input.wheelTurned(point(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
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
    // A phone may end an app in the background without a word, and this is also the last call of an orderly end.
    fileWriter().flush();
}

void FrameLoop::enterForeground() {
    if (!inBackground_)
        return;
    inBackground_ = false;
    logInfo("in the foreground");
    lastFrame_.reset();
    application_.enteringForeground();
}

} // namespace engine
