/*
 * Checks the desktop host on a clock that the tests move, first through its server, advertisement
 * and analytics calls, then beneath the running menu. Each fixture installs its host globally and
 * puts the fake one back before its own is destroyed. Server answers arrive through callbacks,
 * which a helper waits for, while videos play and become ready as the test advances time. The menu
 * tests follow the same video from the button press to the paid chips, looking at the overlay, the
 * pixels and the log on the way.
 */
#include "host/desktop/DesktopHost.h"

#include "engine/app/Director.h"
#include "engine/scene/OutlineLabel.h"
#include "host/desktop/StandInVideoScreen.h"

#include "cards/HandFinder.h"
#include "services/AdMostManager.h"
#include "services/ServerHandler.h"
#include "support/GameHarness.h"
#include "support/LoopbackServer.h"
#include "ui/TarqButton.h"

#include <set>

namespace solitaire {
namespace {

class DesktopHostTest : public EngineTest {
protected:
    // The destructor's body runs before the members are destroyed, so the global host is switched
    // while desktop_ still lives.
    ~DesktopHostTest() override { setHost(fakeHost); }

    // May be called again within a test: emplace destroys the former host and builds the new one
    // in its place. The clock lambda reads `now` at each call, so a later change of `now` reaches
    // a host that is already running.
    DesktopHost& start(NetworkSettings network = {}) {
        setHost(desktop_.emplace(std::move(network), isAnyNetworkUp, [this] { return now; }));
        return *desktop_;
    }

    std::optional<ServerDeal> requestDeal() { return await(ServerHandler::requestDeal); }
    std::optional<int> requestTime() { return await(ServerHandler::requestTimeStampInMinutes); }

private:
    // Turns a request with a callback into a call that waits. An empty result is a valid answer,
    // the one a failed request gives; an answer that never comes fails the second expectation
    // instead. The first one holds the request to answering later, not from within the call.
    template <class T>
    std::optional<T> await(void (*request)(std::function<void(std::optional<T>)>)) {
        bool answered = false;
        std::optional<T> result;
        request([&](std::optional<T> answer) {
            answered = true;
            result = std::move(answer);
        });
        EXPECT_FALSE(answered);
        EXPECT_TRUE(waitUntil([&] { return answered; }));
        return result;
    }

    std::optional<DesktopHost> desktop_;
};

TEST_F(DesktopHostTest, TheStandInDealsFreshWinnableGamesWithTargetsFrom200To300) {
    start();
    std::set<std::vector<int>> seen;
    for (int i = 0; i < 30; ++i) {
        const auto deal = requestDeal();
        ASSERT_TRUE(deal);
        EXPECT_TRUE(HandFinder(deal->cards, 1).play());
        EXPECT_THAT(deal->target, testing::AllOf(testing::Ge(200), testing::Le(300)));
        // insert reports false for a deal seen before, so all thirty must differ.
        EXPECT_TRUE(seen.insert(deal->cards).second);
    }
}

TEST_F(DesktopHostTest, TheStandInTellsTheSystemsTimeInWholeMinutes) {
    start();
    // 59 seconds into the minute must still give 30'000'000; rounding to the nearest minute would
    // give one more.
    now = std::chrono::minutes(30'000'000) + std::chrono::seconds(59);
    EXPECT_EQ(requestTime(), 30'000'000);
}

TEST_F(DesktopHostTest, ANamedServerIsReallyAskedWhileTheStandInServesTheOther) {
    LoopbackServer<> server;
    server.Get(std::string(ServerHandler::timePath),
               [](const auto&, httplib::Response& response) { response.set_content("12345\n", "text/plain"); });
    const std::string real = server.start();

    start({.timeHost = real});
    EXPECT_EQ(requestTime(), 12345);
    EXPECT_TRUE(requestDeal());

    start({.dealHost = "127.0.0.1:1"});
    EXPECT_FALSE(requestDeal());

    start({.timeHost = real, .offline = true});
    EXPECT_FALSE(requestTime());
    EXPECT_FALSE(requestDeal());
}

TEST_F(DesktopHostTest, ItIsOnlineUnlessToldOtherwiseOrARemoteServerIsOutOfReach) {
    struct Case {
        NetworkSettings network;
        bool networkUp;
        bool online;
    };
    for (const Case& c : {
             Case{{}, false, true},
             Case{{.offline = true}, true, false},
             Case{{.dealHost = "deals.test"}, true, true},
             Case{{.dealHost = "deals.test"}, false, false},
             Case{{.dealHost = "localhost:8443", .timeHost = "time.test"}, false, false},
             Case{{.dealHost = "localhost:8443", .timeHost = "127.0.0.1"}, false, true},
         })
        EXPECT_EQ(DesktopHost(c.network, [&] { return c.networkUp; }).isConnectedToInternet(), c.online);
}

TEST_F(DesktopHostTest, ARewardedVideoPlaysForSecondsAndTheNextIsReadyAMinuteAfterItWasDismissed) {
    struct Listener : AdMostRewardedAdListener {
        void rewardedOnShow(const std::string&) override { heard += "show "; }
        void rewardedOnComplete(const std::string&) override { heard += "complete "; }
        void rewardedOnReward(int) override { heard += "reward "; }
        void rewardedOnDismiss(const std::string&) override { heard += "dismiss "; }
        void rewardedOnReady(const std::string&) override { heard += "ready "; }
        std::string heard;
    } listener;
    AdMostManager::getInstance().rewardedListener = &listener;

    DesktopHost& desktop = start();
    ASSERT_TRUE(desktop.isRewardedAdAvailable());
    desktop.showRewardedAd();
    // Refused within the same frame, before the listener has heard of the first: events reach it
    // with the next step.
    desktop.showRewardedAd();
    EXPECT_EQ(listener.heard, "");
    step();
    EXPECT_EQ(listener.heard, "show ");
    EXPECT_FALSE(desktop.isRewardedAdAvailable());

    // 4.9 s and 5.1 s lie on either side of the video's end at about 5 s. The refused call between
    // them must neither restart nor prolong it.
    advance(4.9f);
    desktop.showRewardedAd();
    EXPECT_EQ(listener.heard, "show ");
    advance(0.2f);
    EXPECT_EQ(listener.heard, "show complete reward dismiss ");

    // The minute runs from the dismissal at about 5 s to 65 s: this stops at 64.9 s, the next
    // advance at 65.1 s.
    advance(59.8f);
    desktop.showRewardedAd();
    EXPECT_FALSE(desktop.isRewardedAdAvailable());
    advance(0.2f);
    EXPECT_EQ(listener.heard, "show complete reward dismiss ready ");
    EXPECT_TRUE(desktop.isRewardedAdAvailable());
    EXPECT_EQ(timesLogged("ad: rewarded video"), 1);
    // One refusal in the first frame, one during the video and one just before the next was ready.
    EXPECT_EQ(timesLogged("ad: no rewarded video ready"), 3);
}

TEST_F(DesktopHostTest, AnalyticsGoToTheLogWithoutTheKitsSecrets) {
    DesktopHost& desktop = start();
    // The three values share the word "hidden", so a single count below covers them all. The label
    // of the event holds printf conversions, which must reach the log as they are and not be taken
    // for a format.
    desktop.startAnalytics({"hidden-key", "hidden-secret", "hidden-id", "store", false, 30, true});
    desktop.trackEvent({"SELL_PRODUCT_EVENT", "DECK", "%s%n", 5000});

    EXPECT_EQ(timesLogged("SELL_PRODUCT_EVENT / DECK / %s%n / 5000"), 1);
    EXPECT_EQ(timesLogged("hidden"), 0);
}

class DesktopFreeChipsTest : public GameTest {
protected:
    // desktop_ is built before this body runs and destroyed after the destructor's, so it lives
    // for as long as it is installed.
    DesktopFreeChipsTest() { setHost(desktop_); }
    ~DesktopFreeChipsTest() override { setHost(fakeHost); }

    // Looked up anew at each call, because a test that leaves the menu and returns needs the
    // button now on screen.
    TarqButton& freeChips() const { return dynamic_cast<TarqButton&>(*findSprite("chartboost.png")); }
    // Null when there is no overlay or it is something else, which lets the tests use it as the
    // sign that a video is playing.
    static StandInVideoScreen* video() { return dynamic_cast<StandInVideoScreen*>(director().overlay()); }

private:
    // Offline, so that no daily reward opens over the menu.
    DesktopHost desktop_{{.offline = true}, isAnyNetworkUp, [this] { return now; }};
};

TEST_F(DesktopFreeChipsTest, TenPressesInSixSecondsPayFiftyChipsAndTheButtonWaitsForTheNextVideo) {
    launchToMenu();
    const std::uint64_t before = chips();
    // Ten presses 0.6 s apart outlast the five-second video, yet a single reward of 50 is paid.
    for (int press = 0; press < 10; ++press) {
        tap(freeChips());
        advance(0.6f);
    }
    EXPECT_EQ(chips(), before + 50);
    EXPECT_FALSE(freeChips().touchable());
    EXPECT_EQ(freeChips().opacity(), 100);

    // A menu built meanwhile asks, and is told to wait too.
    tapSprite("market.png");
    ASSERT_TRUE(advanceTo(GAME_STATE::GS_STORE));
    pressBack();
    ASSERT_TRUE(advanceTo(GAME_STATE::GS_MENU));
    EXPECT_FALSE(freeChips().touchable());

    ASSERT_TRUE(advanceUntil([&] { return freeChips().touchable(); }, 65));
    EXPECT_EQ(freeChips().opacity(), 255);
    tap(freeChips());
    advance(6);
    EXPECT_EQ(timesLogged("ad: rewarded video"), 2);
    EXPECT_EQ(chips(), before + 100);
}

TEST_F(DesktopFreeChipsTest, TheVideoCoversTheMenuTakesEveryTouchAndKeyAndCountsDownUntilItIsDismissed) {
    launchToMenu();
    const std::uint64_t before = chips();
    const Vec2 drawOne = findSprite("btn_draw_one.png")->worldBox().center();
    const auto brightness = [this](Vec2 point) {
        const Color pixel = pixelAt(point);
        return pixel.r + pixel.g + pixel.b;
    };
    // The sum of three channels, kept to compare with later: a white pixel gives 765, so under the
    // video it must fall below 191, and afterwards return to exactly 765.
    const int lit = brightness(drawOne);
    tap(freeChips());
    ASSERT_TRUE(video());
    const auto texts = findAll<OutlineLabel>(video());
    EXPECT_TRUE(std::ranges::any_of(texts, [](auto* label) { return label->text() == "Video playing"; }));
    // Once it has faded in.
    advance(0.25f);

    std::vector<std::string> countdown;
    constexpr int framesBetweenPresses = 15;
    for (int frame = 0; video(); ++frame) {
        // Noted on change alone, so a number that stands for many frames is listed once.
        if (countdown.empty() || countdown.back() != video()->secondsShown())
            countdown.push_back(video()->secondsShown());
        EXPECT_EQ(chips(), before);
        if (frame % framesBetweenPresses == 0) {
            EXPECT_LT(brightness(drawOne), lit / 4);
            tap(drawOne);
            tap(freeChips());
            pressBack();
        } else {
            step();
        }
    }
    EXPECT_THAT(countdown, testing::ElementsAre("5", "4", "3", "2", "1"));
    // Gone in the frame in which the menu heard of the end, and nothing that was pressed meanwhile went through.
    EXPECT_EQ(chips(), before + 50);
    EXPECT_FALSE(freeChips().touchable());
    EXPECT_EQ(state(), GAME_STATE::GS_MENU);
    // Back was pressed again and again during the video; had the menu heard two presses in quick
    // succession, the program would be ending.
    EXPECT_FALSE(director().isEnding());
    EXPECT_EQ(timesLogged("ad: rewarded video"), 1);
    EXPECT_EQ(brightness(drawOne), lit);
}

struct VideoWords {
    const char* language;
    std::vector<std::string> words;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// VideoWords.
void PrintTo(const VideoWords& words, std::ostream* out) {
    *out << words.language;
}

class DesktopVideoTest : public DesktopFreeChipsTest, public testing::WithParamInterface<VideoWords> {
protected:
    // Set in the constructor, so the language is in place before the test's body launches the
    // game.
    DesktopVideoTest() { language = GetParam().language; }
};

TEST_P(DesktopVideoTest, SpeaksThePhonesLanguage) {
    launchToMenu();
    tap(freeChips());
    ASSERT_TRUE(video());

    std::vector<std::string> shown;
    for (const OutlineLabel* label : findAll<OutlineLabel>(video()))
        shown.push_back(label->text());
    // A superset, since the overlay may hold other labels besides these sentences.
    EXPECT_THAT(shown, testing::IsSupersetOf(GetParam().words));
}

// The strings are compared byte for byte, so the Turkish ones need the combining dot U+0307 after
// the i; a plain i would not match. The language code becomes part of the test's name, which may
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(In, DesktopVideoTest,
                         testing::Values(VideoWords{"en", {"Video playing", "Your reward comes at the end"}},
                                         VideoWords{"de", {"Video läuft", "Die Belohnung kommt am Ende"}},
                                         VideoWords{"tr", {"Vi\u0307deo oynatılıyor", "Ödülün vi\u0307deonun sonunda"}},
                                         VideoWords{"ru", {"Идёт видео", "Награда будет в конце"}}),
                         [](const auto& test) { return std::string(test.param.language); });

} // namespace
} // namespace solitaire
