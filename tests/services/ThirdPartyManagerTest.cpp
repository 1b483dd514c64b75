/*
 * Runs the analytics, rating, launch-source and advertising calls against the fake host and a fake
 * prompt, and compares what those two recorded. The prompt reaches the manager through the factory
 * given to preload(), so the order of calls around preload() is part of what is tested.
 */
#include "services/ThirdPartyManager.h"

#include "engine/base/Random.h"
#include "support/EngineHarness.h"

namespace solitaire {
namespace {

using testing::ElementsAre;

// Stands in for the rating dialog: it keeps the force flag of each show() and the listener it was
// given, so a test can play the user's part by calling the listener itself.
struct FakePrompt : ReviewPrompt {
    void show(bool force) override { shows.push_back(force); }
    void setListener(IncentivizedReviewListener* newListener) override { listener = newListener; }

    std::vector<bool> shows;
    IncentivizedReviewListener* listener = nullptr;
};

struct ThirdPartyManagerTest : EngineTest {
    void preload() {
        ThirdPartyManager::preload([this]() -> ReviewPrompt& {
            // Sampled at the moment the manager asks for the prompt, since after preload() it
            // would be too late to tell which of the two came first.
            analyticsBeforePrompt = fakeHost.analytics.has_value();
            return prompt;
        });
    }

    FakePrompt prompt;
    bool analyticsBeforePrompt = false;
};

TEST_F(ThirdPartyManagerTest, PreloadStartsAnalyticsAndConnectsTheRatingPrompt) {
    // There is no prompt to show yet, so this call must do nothing; the single entry expected in
    // prompt.shows belongs to the call after preload().
    ThirdPartyManager::showReview();
    preload();
    ThirdPartyManager::showReview();

    EXPECT_TRUE(analyticsBeforePrompt);
    EXPECT_THAT(prompt.shows, ElementsAre(false));

    ASSERT_TRUE(prompt.listener);
    prompt.listener->incentivizedReviewOnShow();
    prompt.listener->incentivizedReviewOnDecline();
    prompt.listener->incentivizedReviewOnRate();
    EXPECT_THAT(fakeHost.events, ElementsAre(AnalyticsEvent{"REVIEW_EVENT", "Review", "On_Display"},
                                             AnalyticsEvent{"REVIEW_EVENT", "Review", "On_Decline"},
                                             AnalyticsEvent{"REVIEW_EVENT", "Review", "On_Rate"}));
}

TEST_F(ThirdPartyManagerTest, AnEventReachesAnalyticsAndTheAppsOwnLogIfItHasOne) {
    ThirdPartyManager::logEvent("SELL_PRODUCT_EVENT", "DECK", "deck4", 5000);
    EXPECT_EQ(timesLogged("no method found"), 0);

    fakeHost.hasEventLog = false;
    ThirdPartyManager::logEvent("GAME_EVENT", "Game Begin", "Duel");

    EXPECT_THAT(fakeHost.events, ElementsAre(AnalyticsEvent{"SELL_PRODUCT_EVENT", "DECK", "deck4", 5000},
                                             AnalyticsEvent{"GAME_EVENT", "Game Begin", "Duel"}));
    // The app's own log takes three strings and no value, so 5000 appears only among the analytics
    // events. The second event is absent here because the log was switched off before it.
    EXPECT_THAT(fakeHost.loggedEvents, ElementsAre(AnalyticsEvent{"SELL_PRODUCT_EVENT", "DECK", "deck4"}));
    EXPECT_EQ(timesLogged("no method found"), 1);
}

TEST_F(ThirdPartyManagerTest, ALaunchSourceReportedBeforePreloadIsRecordedOnce) {
    ThirdPartyManager::setSourceOfAppLaunch("reminder");
    preload();
    ThirdPartyManager::sendSourceOfAppLaunch();
    ThirdPartyManager::sendSourceOfAppLaunch();

    EXPECT_THAT(fakeHost.events, ElementsAre(AnalyticsEvent{"NOTIFICATION_EVENT", "Daily Reward", "reminder"}));
}

TEST_F(ThirdPartyManagerTest, AnInterstitialIsShownForNinetyOfAHundredAndOneDraws) {
    constexpr int tries = 2000;
    // The harness has already used the generator, so it is seeded here and again before the real
    // calls. Both loops then see the same draws, and the count can be compared exactly as long as
    // showAdmobAd takes one draw from 0 to 100 per call.
    seedRandom(1);
    int expected = 0;
    for (int i = 0; i < tries; ++i)
        expected += randomInt(0, 100) < 90;

    seedRandom(1);
    for (int i = 0; i < tries; ++i)
        ThirdPartyManager::showAdmobAd();

    EXPECT_EQ(fakeHost.interstitialsShown, expected);
}

} // namespace
} // namespace solitaire
