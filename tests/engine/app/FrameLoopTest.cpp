#include "engine/app/FrameLoop.h"
#include "engine/app/Scheduler.h"
#include "engine/app/Window.h"
#include "engine/base/MainThread.h"
#include "engine/scene/ScrollView.h"
#include "support/EngineHarness.h"

#include <SDL.h>

#include <array>
#include <cmath>
#include <deque>

// Last: with the X11 video driver it brings Xlib, whose macros would change names in any header after it.
#include <SDL_syswm.h>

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

    /// A finger on a touch screen comes as the left button, from a mouse of SDL's own.
    static void postButton(SDL_EventType type, Uint8 button, int x, int y, Uint32 mouse = 0) {
        SDL_Event event{type};
        event.button.which = mouse;
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
        post(event);
    }

    static void postMotion(int x, int y, Uint32 mouse = 0) {
        SDL_Event event{SDL_MOUSEMOTION};
        event.motion.which = mouse;
        event.motion.x = x;
        event.motion.y = y;
        post(event);
    }

    /// The window system's own word of a press of the left button, which SDL drops while it holds the button down.
    void postWindowSystemPress(int x, int y) {
        SDL_SysWMmsg& message = windowSystemMessages_.emplace_back();
        message.subsystem = SDL_SYSWM_X11;
        XButtonEvent& press = message.msg.x11.event.xbutton;
        press.type = ButtonPress;
        press.button = Button1;
        press.x = x;
        press.y = y;
        SDL_Event event{SDL_SYSWMEVENT};
        event.syswm.msg = &message;
        post(event);
    }

    /// Hears every step of the touches on the scene, with the locations of their ends.
    void listenToTouches() {
        director().setDesignResolution({270, 480});
        const auto at = [](const char* step, const Touch& touch) {
            return std::string(step) + "(" + std::to_string(std::lround(touch.location.x)) + "," +
                   std::to_string(std::lround(touch.location.y)) + ") ";
        };
        scene().listenForTouches({.began = [=, this](const Touch& touch) { return heard += at("began", touch), true; },
                                  .moved = [this](const Touch&) { heard += "moved "; },
                                  .ended = [=, this](const Touch& touch) { heard += at("ended", touch); },
                                  .cancelled = [this](const Touch&) { heard += "cancelled "; }});
    }

    /// A press and a move, and then the window system says up while the events still say held.
    void loseARelease() {
        postButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 60);
        postMotion(100, 40);
        loop.turn();
        heldNow = false;
        postWindowEvent(SDL_WINDOWEVENT_ENTER);
        loop.turn();
    }

    std::string heard;
    std::unique_ptr<engine::Window> window = openOffscreenWindow(frameSize);
    /// The loop's clock, which only the test moves on.
    engine::FrameClock::Clock::time_point now;
    /// The left button as the window system has it, and as the events that have come in so far have it.
    bool heldNow = true;
    bool heldByEvents = true;
    /// Whether the window system has the pointer inside the window, which has the mouse focus.
    bool pointerInside = true;
    FrameLoop loop{*this,
                   *window,
                   {.now = [this] { return now; }, .waitUntil = [](auto) {}},
                   {.heldNow = [this] { return heldNow; },
                    .heldByEvents = [this] { return heldByEvents; },
                    .pointerInside = [this] { return pointerInside; }}};

private:
    /// The events point to them until the loop has read them.
    std::deque<SDL_SysWMmsg> windowSystemMessages_;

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

TEST_F(FrameLoopTest, ATouchWhoseReleaseTheEventsLostIsCancelledAndTheNextReleaseIsAClick) {
    listenToTouches();
    postButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 60);
    postMotion(100, 40);
    loop.turn();
    // The release went elsewhere: the window system says up, the events still say held. Where the pointer comes back
    // in is not where the player let go, and neither a drop nor a tap.
    heldNow = false;
    postWindowEvent(SDL_WINDOWEVENT_ENTER);
    postMotion(100, 20);
    loop.turn();
    EXPECT_EQ(heard, "began(50,450) moved cancelled ");

    // The next press is lost in the events, and only its release comes.
    heard.clear();
    postButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 200, 300);
    loop.turn();
    heldByEvents = false;
    postButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 20, 30);
    postButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 20, 30);
    loop.turn();
    EXPECT_EQ(heard, "began(100,330) ended(100,330) began(10,465) ended(10,465) ");
}

TEST_F(FrameLoopTest, AfterALostReleaseTheWindowSystemTellsThePressAndTheEventsItsRelease) {
    listenToTouches();
    postButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 60);
    loop.turn();
    heldNow = false;
    postWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    loop.turn();
    postMotion(40, 100);
    loop.turn();

    // A press, and the pointer off at once: the touch begins where the pointer was before.
    heard.clear();
    heldNow = true;
    postMotion(60, 140);
    loop.turn();
    postMotion(80, 180);
    loop.turn();
    heldByEvents = false;
    postButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 80, 180);
    loop.turn();
    EXPECT_EQ(heard, "began(20,430) moved moved ended(40,390) ");
}

TEST_F(FrameLoopTest, AfterALostReleaseTheWindowSystemsWordOfAPressBeginsItsTouchHoweverLateTheLoopReadsIt) {
    listenToTouches();
    loseARelease();
    heard.clear();
    // A whole drag between two turns, as on a loaded machine: the button is up again before the loop can ask. Only
    // the release comes from SDL, where the pointer let go.
    postWindowSystemPress(20, 30);
    postMotion(40, 60);
    postMotion(60, 100);
    heldByEvents = false;
    postButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 60, 100);
    loop.turn();
    EXPECT_EQ(heard, "began(10,465) moved ended(30,430) ");

    // A press that the loop asked about only once the pointer had left the window, and so took for one elsewhere.
    heldByEvents = true;
    loseARelease();
    heard.clear();
    pointerInside = false;
    heldNow = true;
    loop.turn();
    postWindowSystemPress(20, 30);
    postMotion(20, -10);
    loop.turn();
    heldNow = false;
    heldByEvents = false;
    postButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 20, -10);
    loop.turn();
    EXPECT_EQ(heard, "began(10,465) moved ended(10,485) ");
}

TEST_F(FrameLoopTest, AfterALostReleaseAPressCountsOnlyInsideTheWindow) {
    listenToTouches();
    loseARelease();
    heard.clear();
    // A click in another window that lies over the game, and a press there that the pointer then carries in.
    postMotion(20, 30);
    postWindowEvent(SDL_WINDOWEVENT_LEAVE);
    loop.turn();
    pointerInside = false;
    heldNow = true;
    loop.turn();
    heldNow = false;
    loop.turn();
    heldNow = true;
    loop.turn();
    pointerInside = true;
    postWindowEvent(SDL_WINDOWEVENT_ENTER);
    postMotion(30, 30);
    loop.turn();
    // It is still the other window's while the button stays down.
    loop.turn();
    heldNow = false;
    loop.turn();
    EXPECT_EQ(heard, "");

    // A press inside counts, and when it too is let go outside, it is cancelled.
    heldNow = true;
    loop.turn();
    postMotion(30, 60);
    loop.turn();
    heldNow = false;
    loop.turn();
    EXPECT_EQ(heard, "began(15,465) moved cancelled ");
}

TEST_F(FrameLoopTest, AReleaseLostWhileTheWindowWasMinimisedLeavesTheNextClickAClick) {
    listenToTouches();
    postButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 60);
    postMotion(100, 40);
    loop.turn();
    postWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    loop.turn();
    // Let go while hidden, and back with no word of the pointer.
    heldNow = false;
    for (const auto kind :
         {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_EXPOSED})
        postWindowEvent(kind);
    loop.turn();
    // A click: the events swallow its press, as they still hold the button, and tell its release.
    heldByEvents = false;
    postButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 200, 300);
    loop.turn();
    EXPECT_EQ(heard, "began(50,450) moved cancelled background foreground began(100,330) ended(100,330) ");
}

TEST_F(FrameLoopTest, AFingerOnATouchScreenIsNeverInDoubt) {
    listenToTouches();
    // SDL tells it as the left button, and the window system's pointer knows nothing of it.
    heldNow = false;
    postButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 60, SDL_TOUCH_MOUSEID);
    postWindowEvent(SDL_WINDOWEVENT_ENTER);
    loop.turn();
    postMotion(100, 40, SDL_TOUCH_MOUSEID);
    loop.turn();
    postButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 20, SDL_TOUCH_MOUSEID);
    loop.turn();
    EXPECT_EQ(heard, "began(50,450) moved ended(50,470) ");
}

TEST_F(FrameLoopTest, ATouchGoesOnWhileTheButtonIsHeldOrItsReleaseIsOnTheWay) {
    listenToTouches();
    postButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 60);
    postWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    loop.turn();
    postWindowEvent(SDL_WINDOWEVENT_ENTER);
    postMotion(100, 40);
    loop.turn();
    // Up now, and the events that came before the answer say so too: their release ends it.
    heldNow = false;
    heldByEvents = false;
    postMotion(100, 20);
    loop.turn();
    postButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 10);
    loop.turn();
    loop.turn();
    EXPECT_EQ(heard, "began(50,450) moved moved ended(50,475) ");
}

TEST_F(FrameLoopTest, ALostReleaseIsLookedForOnlyWhenAnEventGivesAReason) {
    listenToTouches();
    postButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 60);
    loop.turn();
    // No event has come that a lost release would explain, so the window system is not asked.
    heldNow = false;
    loop.turn();
    EXPECT_EQ(heard, "began(50,450) ");
    // A move while the touch goes on is a reason.
    postMotion(100, 40);
    loop.turn();
    EXPECT_EQ(heard, "began(50,450) cancelled ");
}

/// How the window system has shown the button since the events lost its release.
/// PressInsideLostToo: a press inside, whose release the events lost as well.
enum class SinceTheLoss { NoPress, PressInside, PressElsewhere, PressInsideLostToo };
/// What the events tell next.
enum class NextEvent { Press, Release, ReleaseOnceUp };

struct EventAfterALoss {
    SinceTheLoss since;
    NextEvent next;
    const char* heard;
};

constexpr std::array sinceNames{"NoPress", "PressInside", "PressElsewhere", "PressInsideLostToo"};
constexpr std::array nextNames{"Press", "Release", "ReleaseOnceUp"};

std::string nameOf(const EventAfterALoss& c) {
    return std::string(sinceNames.at(static_cast<std::size_t>(c.since))) + "Then" +
           nextNames.at(static_cast<std::size_t>(c.next));
}

void PrintTo(const EventAfterALoss& c, std::ostream* out) {
    *out << nameOf(c);
}

class FrameLoopAfterALostRelease : public FrameLoopTest, public testing::WithParamInterface<EventAfterALoss> {
protected:
    void reach(SinceTheLoss since) {
        listenToTouches();
        loseARelease();
        if (since == SinceTheLoss::PressElsewhere)
            pointerInside = false;
        if (since != SinceTheLoss::NoPress) {
            heldNow = true;
            loop.turn();
        }
        pointerInside = true;
        if (since == SinceTheLoss::PressInsideLostToo) {
            heldNow = false;
            loop.turn();
        }
        heard.clear();
    }

    void tell(NextEvent next) {
        if (next == NextEvent::Press) {
            heldNow = true;
            postButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 20, 30);
            loop.turn();
            // Up, with its release on the way.
            heldNow = false;
            loop.turn();
        }
        heldNow = false;
        heldByEvents = false;
        if (next == NextEvent::ReleaseOnceUp)
            loop.turn();
        postButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 40, 60);
        loop.turn();
    }
};

TEST_P(FrameLoopAfterALostRelease, TheEventsTellTheButtonAgainFromTheirNextPressOrRelease) {
    reach(GetParam().since);
    tell(GetParam().next);
    // From here the events alone tell the button: a click that the window system shows and no event tells is not asked
    // about.
    for (const bool held : {true, false, true, false}) {
        heldNow = held;
        loop.turn();
    }
    EXPECT_EQ(heard, GetParam().heard);
}

// A press starts afresh. A release that comes alone is a click, unless the window system showed its press inside, and
// the loop began that touch already.
INSTANTIATE_TEST_SUITE_P(
    , FrameLoopAfterALostRelease,
    testing::Values(
        EventAfterALoss{SinceTheLoss::NoPress, NextEvent::Press, "began(10,465) ended(20,450) "},
        EventAfterALoss{SinceTheLoss::PressInside, NextEvent::Press, "cancelled began(10,465) ended(20,450) "},
        EventAfterALoss{SinceTheLoss::PressElsewhere, NextEvent::Press, "began(10,465) ended(20,450) "},
        EventAfterALoss{SinceTheLoss::NoPress, NextEvent::Release, "began(20,450) ended(20,450) "},
        EventAfterALoss{SinceTheLoss::PressInside, NextEvent::Release, "ended(20,450) "},
        EventAfterALoss{SinceTheLoss::PressElsewhere, NextEvent::Release, "began(20,450) ended(20,450) "},
        EventAfterALoss{SinceTheLoss::PressInsideLostToo, NextEvent::Release, "began(20,450) ended(20,450) "},
        EventAfterALoss{SinceTheLoss::PressInside, NextEvent::ReleaseOnceUp, "ended(20,450) "}),
    [](const auto& test) { return nameOf(test.param); });

} // namespace
} // namespace solitaire
