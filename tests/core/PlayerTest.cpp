#include "core/Player.h"

#include "core/PlayerObserver.h"
#include "core/playeroperations.h"
#include "services/ThirdPartyManager.h"
#include "support/EngineHarness.h"

#include <climits>

namespace solitaire {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Notes the balance at the moment of each call, so the list shows both how often the player
// notified and whether the new balance was in place by then.
struct BalanceWatcher : PlayerObserver {
    void update() override { seen.push_back(Player::getInstance().generalInfo.chip); }

    std::vector<std::uint64_t> seen;
};

/// Shows itself whenever it is asked.
struct EagerPrompt : ReviewPrompt {
    // Reports back before returning, so the display event falls within the call that asked for the
    // prompt. The listener must have been set by then.
    void show(bool) override { listener->incentivizedReviewOnShow(); }
    void setListener(IncentivizedReviewListener* newListener) override { listener = newListener; }

    IncentivizedReviewListener* listener = nullptr;
};

struct PlayerTest : EngineTest {
    // The members are built before this body runs, so the prompt exists whenever the function is
    // called. It is handed out by reference and stays owned by the test.
    PlayerTest() {
        ThirdPartyManager::preload([this]() -> ReviewPrompt& { return prompt; });
    }

    // Compares the record part alone. With no stored profile the comparison is false, so a missing
    // save fails as well.
    bool isSaved() const { return playeroperations::player() == static_cast<const PlayerRecord&>(player); }

    /// The events since the last call, as "action/label".
    std::vector<std::string> takeEvents() {
        std::vector<std::string> events;
        // Takes the list out and leaves an empty one, so that each check sees just the events of
        // its own step.
        for (const AnalyticsEvent& event : std::exchange(fakeHost.events, {}))
            events.push_back(event.action + "/" + event.label);
        return events;
    }

    EagerPrompt prompt;
    Player& player = Player::getInstance();
};

TEST_F(PlayerTest, TheBalanceStaysBetweenFiftyAndTheMostItCanCount) {
    constexpr std::uint64_t richest = UINT64_MAX;
    // The first balance that a signed 64-bit number cannot hold.
    constexpr std::uint64_t beyondSigned = std::uint64_t{1} << 63;
    // Taking 50 from 99 leaves 49, which is raised to 50 and reported once; taking it from 100
    // leaves exactly 50 and reports nothing. INT_MIN has no positive counterpart in an int, so
    // 2147483648 has to be worked out in a wider type.
    const struct {
        std::uint64_t before;
        int change;
        std::uint64_t after;
        int topUps;
    } cases[] = {
        {100, -50, 50, 0},
        {99, -50, 50, 1},
        {50, -250, 50, 1},
        {20, 0, 50, 1},
        {0, INT_MIN, 50, 1},
        {400, 25, 425, 0},
        {richest, 100, richest, 0},
        {richest - 1, INT_MAX, richest, 0},
        {richest, INT_MIN, richest - 2'147'483'648U, 0},
        {beyondSigned, -1000, beyondSigned - 1000, 0},
        {beyondSigned - 1, 1, beyondSigned, 0},
    };
    for (const auto& [before, change, after, topUps] : cases) {
        SCOPED_TRACE(before);
        BalanceWatcher watcher;
        player.attach(watcher);
        fakeHost.events.clear();
        player.generalInfo.chip = before;

        player.chipChanged(change);

        // A single notification with the final balance, even when a top-up follows the change.
        EXPECT_THAT(watcher.seen, ElementsAre(after));
        EXPECT_EQ(fakeHost.countOf({"CHIP_EVENT", "Chip_Zero", "added"}), topUps);
        EXPECT_TRUE(isSaved());
    }
}

TEST_F(PlayerTest, EnteringCountsTheGameAndOnlyMatchesChargeTheFee) {
    // The counters are references into the running player, so they show the value after the call.
    // The balances run on from case to case: 400 until the tournament takes 100, then the duel
    // takes another 100.
    const struct {
        GameType type;
        std::string label;
        std::uint32_t& played;
        std::uint64_t balance;
    } cases[] = {
        {GameType::DrawOne, "Draw One", player.singleInfo.matchPlayed, 400},
        {GameType::DrawThree, "Draw Three", player.tripleInfo.matchPlayed, 400},
        {GameType::WinningDeal, "Winning Deal", player.winningDealInfo.matchPlayed, 400},
        {GameType::Tournament, "Tournament", player.tournamentInfo.tournamentPlayed, 300},
        {GameType::Duel, "Duel", player.duelInfo.matchPlayed, 200},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.label);
        player.playerEnteredGame(entry.type, 100);

        EXPECT_EQ(entry.played, 1u);
        EXPECT_EQ(player.generalInfo.chip, entry.balance);
        EXPECT_THAT(takeEvents(), ElementsAre("Game Begin/" + entry.label));
        EXPECT_TRUE(isSaved());
    }
    // The fee of the duel is not part of this sum.
    EXPECT_EQ(player.tournamentInfo.totalChipPaid, 100u);
    EXPECT_EQ(timesPlayed("enter_game"), 5);
}

TEST_F(PlayerTest, WinsKeepTheBestOfEachRecordAndPayTheReward) {
    // After the type come the score, the moves, the time, whether it was won, and the reward. The
    // second win is better in moves alone, so 110 replaces 120 while 500 and 95 stay. A best time
    // or move count of 0 means none yet; otherwise no win could beat it.
    player.updatePlayerStats(GameType::DrawThree, 500, 120, 95, true, 25);
    player.updatePlayerStats(GameType::DrawThree, 400, 110, 100, true, 45);

    EXPECT_EQ(player.tripleInfo, (PlayerStatInfo{.matchWon = 2, .bestScore = 500, .bestTime = 95, .bestMove = 110}));
    EXPECT_EQ(player.generalInfo.chip, 470u);
    EXPECT_EQ(timesPlayed("win_effect"), 0) << "it comes with the result screen";
    EXPECT_TRUE(isSaved());
}

TEST_F(PlayerTest, EachModeReportsItsWinInItsOwnOrder) {
    // The reward of 15 on an empty balance forces a top-up, whose event marks the moment of
    // payment: draw three reports the win before it pays, the other two after.
    const std::pair<GameType, std::vector<std::string>> cases[] = {
        {GameType::DrawOne, {"Chip_Zero/added", "Game Success/Draw One"}},
        {GameType::DrawThree, {"Game Success/Draw Three", "Chip_Zero/added"}},
        {GameType::Duel, {"Chip_Zero/added", "Game Success/Duel"}},
    };
    for (const auto& [type, events] : cases) {
        player.generalInfo.chip = 0;
        player.updatePlayerStats(type, 500, 120, 95, true, 15);
        EXPECT_THAT(takeEvents(), ElementsAreArray(events));
    }
}

TEST_F(PlayerTest, ALossOrAnUnknownModeChangesNothing) {
    const auto unknown = static_cast<GameType>(7);
    player.updatePlayerStats(GameType::Duel, 500, 120, 95, false, -1);
    player.playerEnteredGame(unknown, 100);
    player.updatePlayerStats(unknown, 500, 120, 95, true, 100);

    // The fee of 100, the reward of 100 and the -1 of the lost duel must all leave the balance
    // alone.
    EXPECT_EQ(playeroperations::player(), PlayerRecord{});
    EXPECT_THAT(takeEvents(), ElementsAre("Game Fail/Duel"));
    EXPECT_EQ(timesPlayed("win_effect"), 0);
}

TEST_F(PlayerTest, BothFinalistsArePaidButOnlyTheWinnerIsCelebrated) {
    // The place comes from the numbers, not from the flag, which is false for both: a 1 in the
    // first is the win, a 1 in the third is second place.
    player.updatePlayerStats(GameType::Tournament, 1, 0, 0, false, 2000);
    EXPECT_EQ(player.tournamentInfo, (PlayerTournamentInfo{.tournamentFirst = 1, .totalChipGained = 400}));
    EXPECT_THAT(takeEvents(), ElementsAre("Game Success/Tournament Won", "Review/On_Display"));

    player.updatePlayerStats(GameType::Tournament, 0, 0, 1, false, 2500);
    // The balance gets the full 2000 and 2500, but the sum of gains grows by 400 and then by 125.
    EXPECT_EQ(player.tournamentInfo, (PlayerTournamentInfo{0, 1, 1, 0, 525}));
    EXPECT_THAT(takeEvents(), ElementsAre("Game Success/Tournament Second"));

    EXPECT_EQ(player.generalInfo.chip, 4900u);
    EXPECT_EQ(timesPlayed("win_effect"), 1);
    EXPECT_TRUE(isSaved());
}

TEST_F(PlayerTest, ANewNameAndAvatarAreSaved) {
    player.changeNameAndAvatar("Öykü", "avatar_3.png");

    // No save is asked for here, so the change must have stored itself; value() throws if there is
    // no profile.
    EXPECT_EQ(playeroperations::player().value().generalInfo, (PlayerGeneralInfo{400, "Öykü", "avatar_3.png"}));
}

} // namespace
} // namespace solitaire
