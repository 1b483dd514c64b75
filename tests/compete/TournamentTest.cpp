// Whole tournaments, and every way of abandoning a match, from the menu and back to it.
#include "MatchFixture.h"
#include "ui/WarningView.h"

namespace solitaire {
namespace {

using enum GAME_STATE;
using namespace std::chrono_literals;

// Indexed by the number of matches already won.
constexpr std::array announcements{"Quarter Final Starts..", "Semi Final Starts..", "Grand Final Starts.."};

using TournamentTest = MatchFixture;

TEST_F(TournamentTest, PaysByHowFarThePlayerGets) {
    struct Run {
        int fee;
        std::vector<bool> wins;
        const char* verdict;
        int prize;
    };
    // The expected chips are carried through all four runs, so a wrong payment in one also shows
    // in those after it.
    std::uint64_t balance = startingChips;
    // First place pays eight times the fee and second place two and a half times: 8 * 1000 = 8000
    // and 2.5 * 250 = 625. Losing earlier pays nothing.
    for (const Run& run :
         {Run{1000, {true, true, true}, "Congrats, You are 1st!", 8000}, Run{50, {false}, "Sorry, You Lost!", 0},
          Run{250, {true, true, false}, "Congrats, You are 2nd!", 625},
          Run{250, {true, false}, "Sorry, You Lost!", 0}}) {
        enter(GameType::Tournament, run.fee);
        balance -= run.fee;
        for (std::size_t stage = 0; stage < run.wins.size(); ++stage) {
            await(announcements[stage]);
            // The fee is gone before the first match, and winning a match pays nothing until the
            // tournament is over.
            EXPECT_EQ(chips(), balance);
            playMatch(run.wins[stage]);
            ASSERT_TRUE(advanceTo(GS_TOURNAMENT, 2.1f));
        }
        EXPECT_TRUE(shows(run.verdict));
        ASSERT_TRUE(advanceTo(GS_MENU, 4.1f));
        EXPECT_EQ(chips(), balance += run.prize);
    }

    // After a fresh launch the balance and the counters have to come from what was stored.
    launch();
    EXPECT_EQ(chips(), balance);
    EXPECT_EQ(player().tournamentInfo.tournamentPlayed, 4);
    EXPECT_EQ(player().tournamentInfo.tournamentFirst, 1);
    EXPECT_EQ(player().tournamentInfo.tournamentSecond, 1);
    EXPECT_EQ(player().duelInfo, PlayerStatInfo{});
    // Only the two runs lost before the final count as failed; second place does not.
    EXPECT_EQ(timesFailed(GameType::Tournament), 2);
}

// The order matters: nameOf() picks the name of a test by its position in this order.
enum class WayOut { BackKey, Button, LostConnection, TimeAway };

// Runs its tests once for each way out. `balance` is what the player should have: enterAndWin()
// takes the fee from it, a duel takes its own stake, and abandon() compares it with the real
// chips, so nothing may come back on leaving.
class AbandonTest : public MatchFixture, public testing::WithParamInterface<WayOut> {
public:
    /// Enters a tournament, which must start clean, and comes back to the bracket after this many wins.
    void enterAndWin(int matches) {
        enter(GameType::Tournament, 250);
        balance -= 250;
        EXPECT_EQ(tournament().state(), TournamentState::QuarterFinal);
        EXPECT_THAT(tournament().eliminated(), testing::IsEmpty());
        for (int stage = 0; stage < matches; ++stage) {
            await(announcements[stage]);
            ASSERT_TRUE(advanceTo(GS_GAME));
            // With the rival stopped first, conceding counts as a win. Three of these bring first
            // prize at the end of the last test.
            rival().noHint();
            concede();
            ASSERT_TRUE(advanceTo(GS_TOURNAMENT, 2.1f));
        }
    }

    void abandon(GameType type) {
        // The failures add up over the rounds of a test, so only the difference belongs to this
        // one.
        const int failures = timesFailed(type);
        leave(type);
        ASSERT_EQ(state(), GS_MENU);
        EXPECT_EQ(chips(), balance);
        EXPECT_THAT(tournament().players(), testing::IsEmpty());

        // A duel is logged as failed only when it is left by its button, a tournament in all cases
        // but an expired session.
        const bool isLogged = type == GameType::Duel ? GetParam() == WayOut::Button : GetParam() != WayOut::TimeAway;
        EXPECT_EQ(timesFailed(type) - failures, isLogged ? 1 : 0);
        EXPECT_EQ(shows("Your session is expired!"), GetParam() == WayOut::TimeAway);
        // A warning closes by itself, and the next round must not begin beneath it.
        EXPECT_TRUE(advanceUntil([this] { return !find<WarningView>(); }, 2.1f));
    }

    std::uint64_t balance = startingChips;

private:
    void leave(GameType type) {
        // Read before anything is pressed, because the buttons and the time limits differ between
        // table and bracket.
        const bool onTable = state() == GS_GAME;
        switch (GetParam()) {
        case WayOut::BackKey:
            pressBack();
            tapSprite("okey.png");
            break;
        case WayOut::Button:
            tapSprite(onTable ? "btn_exit.png" : "btn_close.png");
            tapSprite(type == GameType::Duel ? "btn_p_exit.png" : "okey.png");
            break;
        case WayOut::LostConnection:
            fakeHost.connected = false;
            await("Internet connection required!", onTable ? 61 : 4.1f);
            // The connection is back before the menu is reached, and the match is still abandoned.
            // Later rounds need it as well.
            fakeHost.connected = true;
            advance(2.6f);
            break;
        case WayOut::TimeAway:
            // The first absence must be survived and the second, one second longer, must not. That
            // puts the limit between 14 and 15 seconds at the table, and between 10 and 11 on the
            // bracket.
            stayAway(onTable ? 14s : 10s);
            EXPECT_NE(state(), GS_MENU);
            stayAway(onTable ? 15s : 11s);
            break;
        }
    }
};

TEST_P(AbandonTest, ADuelCostsItsBet) {
    enter(GameType::Duel, 1000);
    balance -= 1000;
    redeal(firstGameOrder());
    play.playFromDeal(10);
    abandon(GameType::Duel);
    // An abandoned duel counts as played, and the other figures stay at their defaults.
    EXPECT_EQ(player().duelInfo, PlayerStatInfo{.matchPlayed = 1});
}

TEST_P(AbandonTest, ATournamentCostsItsFeeAndTheNextStartsClean) {
    // The six rounds share one running game, so anything left over from one tournament fails the
    // checks at the start of the next.
    for (const bool onTable : {false, true}) {
        for (const int wins : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << "after " << wins << " wins, on the table: " << onTable);
            enterAndWin(wins);
            if (onTable) {
                ASSERT_TRUE(advanceTo(GS_GAME));
                redeal(firstGameOrder());
            }
            abandon(GameType::Tournament);
        }
    }
    enterAndWin(3);
    // Eight times the fee of 250; the fee itself has already been taken from `balance`.
    EXPECT_EQ(chips(), balance + 2000);
}

std::string nameOf(const testing::TestParamInfo<WayOut>& way) {
    // `index` is the position in the list of values below, so the names must keep the same order
    // as that list.
    return std::array{"BackKey", "Button", "LostConnection", "TimeAway"}[way.index];
}

INSTANTIATE_TEST_SUITE_P(By, AbandonTest,
                         testing::Values(WayOut::BackKey, WayOut::Button, WayOut::LostConnection, WayOut::TimeAway),
                         nameOf);

} // namespace
} // namespace solitaire
