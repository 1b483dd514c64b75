/*
 * Plays wins and launches against a review configuration and watches when the rating prompt
 * appears, what it reports and what it pays. configure() bundles the text and launches, so SetUp
 * already counts as launch 1; winsUntilPrompt() then adds wins, which stay counted even when no
 * prompt comes. Accepting opens the store page and pays once the rating is on disk, which is why
 * several cases stop the engine, alter the files and launch again.
 */
#include "screens/review/IncentivizedReview.h"

#include "MenuFixture.h"
#include "engine/io/UserDefaults.h"
#include "screens/review/RateView.h"
#include "support/DiskMoments.h"
#include "support/ReadFailures.h"
#include "support/bundleFile.h"

namespace solitaire {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class IncentivizedReviewTest : public MenuFixture {
protected:
    // The ios reward of 1 is there to show that the android section is the one in use.
    void SetUp() override {
        configure(R"({"ios": {"Reward": 1}, "android": {"LaunchLimit": 2, "UserEventLimit": 3, "LaunchForReminding": 4,
                                                        "Reward": 70, "Url": "https://store.test/solitaire"}})");
    }

    void configure(std::string_view text) {
        bundleFile(*this, "review_config.json", text);
        openMenu();
    }

    /// Wins until the prompt shows, and returns how many it took; 0 if it does not show.
    int winsUntilPrompt() {
        // Five wins exceed the event limit of 3, so a result of 0 means that something other than
        // the number of wins holds the prompt back.
        for (int wins = 1; wins <= 5; ++wins) {
            celebrateWin();
            if (find<RateView>())
                return wins;
        }
        return 0;
    }
    /// Until what it pays, once the rating is noted on disk, is paid.
    void rate() {
        tapSprite("btn_default_positive.png");
        // flush() waits for the write to finish, and the step after it lets the game act on that
        // and pay.
        fileWriter().flush();
        step();
    }
    void decline() { tapSprite("btn_default_negative.png"); }
    int timesReported(const char* outcome) const { return fakeHost.countOf({"REVIEW_EVENT", "Review", outcome}); }
};

TEST_F(IncentivizedReviewTest, ThePromptWaitsForBothLimitsAndAfterARefusalForTheReminderLimit) {
    EXPECT_EQ(timesLogged("LL: 2  UEL: 3 LFR: 4 RW: 70 URL: https://store.test/solitaire"), 1);
    EXPECT_EQ(winsUntilPrompt(), 0);
    // Wins 1 and 2 fall short of three events; wins 3 to 5 have enough but stop at launch 1 of 2,
    // hence two lines of one kind and three of the other.
    EXPECT_EQ(timesLogged("significant event needed"), 2);
    EXPECT_EQ(timesLogged("number of launches needed for rate 1 2"), 3);

    openMenu();
    // The five wins of the first launch still count, so one win in launch 2 is enough.
    EXPECT_EQ(winsUntilPrompt(), 1);
    decline();
    EXPECT_EQ(find<RateView>(), nullptr);
    EXPECT_EQ(userDefaults().getInt("IR_SignificantEventCount"), 0);

    // The first round plays in the launch of the refusal itself, so the rounds see 0, 1, 2 and 3
    // launches since then. The fourth openMenu() reaches the limit of 4.
    for (int launches = 0; launches < 4; ++launches) {
        EXPECT_EQ(winsUntilPrompt(), 0);
        openMenu();
    }
    EXPECT_EQ(timesLogged("number of launches needed for reminding 3 4"), 5);
    EXPECT_EQ(winsUntilPrompt(), 1);

    EXPECT_EQ(timesReported("On_Display"), 2);
    EXPECT_EQ(timesReported("On_Decline"), 1);
    EXPECT_THAT(openedUrls, IsEmpty());
    EXPECT_EQ(chips(), 400U);
}

TEST_F(IncentivizedReviewTest, ARatingOpensTheStorePaysAndIsNotAskedForAgainUntilTheNextVersion) {
    openMenu();
    EXPECT_EQ(winsUntilPrompt(), 3);
    EXPECT_TRUE(shows("+70"));
    rate();
    EXPECT_THAT(openedUrls, ElementsAre("https://store.test/solitaire"));
    EXPECT_EQ(timesReported("On_Rate"), 1);

    // A new launch reads the balance and the rating back from disk: 400 + 70 = 470.
    openMenu();
    EXPECT_EQ(chips(), 470U);
    EXPECT_EQ(winsUntilPrompt(), 0);
    EXPECT_EQ(timesLogged("is already rated"), 5);

    appVersion = "1.1.0";
    openMenu();
    // A new version forgets the rating and restarts the launch count, so one more launch and three
    // wins are needed again.
    EXPECT_EQ(userDefaults().getInt("IR_NumberOfLaunch"), 1);
    openMenu();
    EXPECT_EQ(winsUntilPrompt(), 3);
}

TEST_F(IncentivizedReviewTest, AKillAtAnyWriteOfARatingPaysTheRewardAtMostOnce) {
    constexpr std::uint64_t balance = 400 + 70;
    stopEngine();
    // Records the state of both files at each replacement, from which a kill at that moment can be
    // replayed. SetUp's launch was the first, so the recorded one is the second and may prompt.
    DiskMoments disk(dataDirectory(), {"\\player.json", "defaults.json"});
    fileReplacer = disk.replace();
    openMenu();
    ASSERT_EQ(winsUntilPrompt(), 3);
    rate();
    fileWriter().flush();
    // Recording must end before the replays, which write the same files and would add moments to
    // the list being walked.
    fileReplacer = {};

    for (const DiskMoments::Moment& moment : disk.taken()) {
        stopEngine();
        disk.restore(moment);
        openMenu();
        if (winsUntilPrompt() > 0)
            rate();
        // At most, not exactly: a kill between noting the rating and paying may cost the reward,
        // but it must not be paid twice.
        EXPECT_LE(chips(), balance) << "at the moment with " << moment.at("defaults.json").value_or("no defaults");
    }
}

TEST_F(IncentivizedReviewTest, NoPromptWhileTheRatingOrItsRewardCannotBeSavedAndTheNextLaunchAsks) {
    configure(R"({"android": {"LaunchLimit": 1, "UserEventLimit": 1, "LaunchForReminding": 1, "Reward": 70,
                              "Url": "https://store.test/solitaire"}})");
    for (const std::string name : {"defaults.json", "\\player.json"}) {
        SCOPED_TRACE(name);
        const std::string file = dataDirectory() + name;
        uninstall();
        openMenu();
        setChips(400);
        stopEngine();
        // For one launch the file cannot be read, as on a fault of the disk.
        readsFail(file);
        // Makes the count of five below belong to this launch alone, one line for each win.
        clearLog();
        openMenu();
        EXPECT_EQ(winsUntilPrompt(), 0);
        EXPECT_EQ(timesLogged("the rating or its reward cannot be saved now"), 5);
        if (find<RateView>())
            rate();
        stopEngine();
        readsPassAgain(file);

        // With the file readable again the prompt must come back; without it the balance would
        // stay at 400.
        openMenu();
        if (winsUntilPrompt() > 0)
            rate();
        EXPECT_EQ(chips(), 470U) << "the rating is paid";
    }
}

TEST_F(IncentivizedReviewTest, AForcedPromptCountsNothingAndStaysAboveEveryScreen) {
    IncentivizedReview::getInstance().show(true);
    returnToMenu();
    // The prompt outlives the change of menu and takes this tap, so no game starts.
    tap(button(MenuTag::DrawOne));
    EXPECT_EQ(state(), GAME_STATE::GS_MENU);
    EXPECT_NE(find<RateView>(), nullptr);
    EXPECT_EQ(timesReported("On_Display"), 0);
    EXPECT_EQ(userDefaults().getInt("IR_SignificantEventCount"), 0);
}

TEST_F(IncentivizedReviewTest, WithoutALinkThatOpensThePromptIsNeverOffered) {
    for (const char* text : {"", "{\"android\":", "[]", R"({"android": 3})",
                             R"({"android": {"LaunchLimit": "9", "UserEventLimit": [9], "Reward": 1e99, "Url": 7}})",
                             R"({"android": {"Reward": 100, "Url": ""}})",
                             R"({"android": {"Reward": 100, "Url": "file:///store.html"}})"}) {
        SCOPED_TRACE(text);
        // A new version restarts the counts. The final 5 are the wins of the last text alone;
        // without the restart seven texts would add up to 35.
        appVersion += ".1";
        configure(text);
        EXPECT_EQ(winsUntilPrompt(), 0);
    }
    EXPECT_EQ(timesReported("On_Display"), 0);
    EXPECT_EQ(userDefaults().getInt("IR_SignificantEventCount"), 5);
}

/// With the configuration that the game ships.
class ShippedReviewConfigTest : public IncentivizedReviewTest {
protected:
    // Skips configure(), which would replace the bundled configuration under test.
    void SetUp() override { openMenu(); }
};

TEST_F(ShippedReviewConfigTest, NamesNoStorePageSoNoWinOpensThePrompt) {
    // Stands in for ten launches, so that a low launch count is not what keeps the prompt away.
    userDefaults().setInt("IR_NumberOfLaunch", 10);
    EXPECT_EQ(winsUntilPrompt(), 0);
    EXPECT_EQ(timesReported("On_Display"), 0);
}

} // namespace
} // namespace solitaire
