#include "host/desktop/DesktopHost.h"

#include "cards/HandFinder.h"
#include "services/AdMostManager.h"
#include "services/ServerHandler.h"
#include "support/EngineHarness.h"
#include "support/LoopbackServer.h"

#include <set>

namespace solitaire {
namespace {

class DesktopHostTest : public EngineTest {
protected:
    ~DesktopHostTest() override { setHost(fakeHost); }

    DesktopHost& start(NetworkSettings network = {}) {
        setHost(desktop_.emplace(std::move(network)));
        return *desktop_;
    }

    std::optional<ServerDeal> requestDeal() { return await(ServerHandler::requestDeal); }
    std::optional<int> requestTime() { return await(ServerHandler::requestTimeStampInMinutes); }

private:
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
        EXPECT_TRUE(seen.insert(deal->cards).second);
    }
}

TEST_F(DesktopHostTest, TheStandInTellsTheSystemsTimeInWholeMinutes) {
    start();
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

TEST_F(DesktopHostTest, EachRewardedVideoPaysOnceAndThenOffersTheNext) {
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
    desktop.showRewardedAd();
    desktop.showRewardedAd();
    EXPECT_EQ(listener.heard, "");

    const std::string video = "show complete reward dismiss ready ";
    EXPECT_TRUE(waitUntil([&] { return listener.heard == video + video; })) << listener.heard;
}

TEST_F(DesktopHostTest, AnalyticsGoToTheLogWithoutTheKitsSecrets) {
    DesktopHost& desktop = start();
    desktop.startAnalytics({"hidden-key", "hidden-secret", "hidden-id", "store", false, 30, true});
    desktop.trackEvent({"SELL_PRODUCT_EVENT", "DECK", "%s%n", 5000});

    EXPECT_EQ(timesLogged("SELL_PRODUCT_EVENT / DECK / %s%n / 5000"), 1);
    EXPECT_EQ(timesLogged("hidden"), 0);
}

} // namespace
} // namespace solitaire
