#include "engine/app/FrameLoop.h"
#include "engine/app/Scheduler.h"
#include "engine/app/Window.h"
#include "engine/base/MainThread.h"
#include "engine/scene/ScrollView.h"
#include "support/EngineHarness.h"

#include <SDL.h>

namespace solitaire {
namespace {

class FrameLoopTest : public EngineTest, private Application {
protected:
    ~FrameLoopTest() override { stopEngine(); }

    static void post(SDL_Event event) { SDL_PushEvent(&event); }

    static void postWindowEvent(SDL_WindowEventID kind) {
        SDL_Event event{SDL_WINDOWEVENT};
        event.window.event = kind;
        post(event);
    }

    static void postButton(SDL_EventType type, Uint8 button, int x, int y) {
        SDL_Event event{type};
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
        post(event);
    }

    std::string heard;
    std::unique_ptr<engine::Window> window = openOffscreenWindow(frameSize);
    /// The loop's clock, which only the test moves on.
    engine::FrameClock::Clock::time_point now;
    FrameLoop loop{*this, *window, {.now = [this] { return now; }, .waitUntil = [](auto) {}}};

private:
    std::string windowTitle() const override { return {}; }
    ContextAttributes contextAttributes() const override { return {}; }
    bool launched() override { return true; }
    void enteredBackground() override { heard += "background "; }
    void enteringForeground() override { heard += "foreground "; }
};

TEST_F(FrameLoopTest, MinimisingIsTheBackgroundAndLosingFocusIsNot) {
    std::vector<float> frames;
    const auto watching = scheduler().everyFrame([&](float seconds) { frames.push_back(seconds); });
    scene().listenForTouches(
        {.began = [](const Touch&) { return true; }, .cancelled = [&](const Touch&) { heard += "cancelled "; }});

    postButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1);
    postWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    loop.turn();
    now += std::chrono::milliseconds(20);
    loop.turn();
    now += std::chrono::seconds(3); // a stall counts as the longest frame
    loop.turn();
    postWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    postWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    loop.turn();
    EXPECT_EQ(director().framesDrawn(), 3U);
    postWindowEvent(SDL_WINDOWEVENT_RESTORED);
    loop.turn();

    EXPECT_EQ(heard, "cancelled background foreground ");
    EXPECT_THAT(frames, testing::ElementsAre(0, testing::FloatEq(0.02f), 0.25f, 0));
}

TEST_F(FrameLoopTest, WorkFromOtherThreadsIsDoneInTheBackgroundToo) {
    postWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    loop.turn();
    postToMainThread([this] { heard += "reward "; });
    // Any event, so that the loop need not wait for one.
    postWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    loop.turn();

    EXPECT_EQ(heard, "background reward ");
    EXPECT_EQ(director().framesDrawn(), 0U);
}

TEST_F(FrameLoopTest, TheLeftButtonIsTheFingerAndEscapeTheBackKey) {
    director().setDesignResolution({270, 480});
    std::vector<Vec2> touches;
    scene().listenForTouches({.began = [&](const Touch& touch) { return touches.push_back(touch.location), true; }});
    scene().listenForBackKey([] { director().end(); });

    postButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1);
    postButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 59);
    EXPECT_TRUE(loop.turn());
    EXPECT_THAT(touches, testing::ElementsAre(isNear(Vec2{50.25f, 450.25f})));

    SDL_Event escape{SDL_KEYUP};
    escape.key.keysym.sym = SDLK_ESCAPE;
    post(escape);
    EXPECT_FALSE(loop.turn());
}

TEST_F(FrameLoopTest, TheWheelScrollsWhatLiesUnderThePointer) {
    director().setDesignResolution({270, 480});
    auto& view = scene().add<ScrollView>(Size{200, 200}, 1000.0f);

    SDL_Event wheel{SDL_MOUSEWHEEL};
    wheel.wheel.mouseX = 100;
    wheel.wheel.mouseY = 859;
    wheel.wheel.preciseY = -2;
    post(wheel);
    wheel.wheel.mouseY = 59; // above the view
    post(wheel);
    loop.turn();
    EXPECT_EQ(view.offset(), 120);
}

} // namespace
} // namespace solitaire
