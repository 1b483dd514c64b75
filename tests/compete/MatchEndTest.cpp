// Everything that can end a match, in every order.
#include "MatchFixture.h"
#include "table/WinScreen.h"

#include <algorithm>
#include <set>

namespace solitaire {
namespace {

// An order of events is a word of these letters.
constexpr char playerEnds = 'P';
constexpr char rivalEnds = 'R';
constexpr char countdownPasses = 'C';
constexpr char connectionIsLost = 'L';
constexpr char dialogOpens = 'D';
constexpr char timeAway = 'A';
constexpr char playerQuits = 'Q';

constexpr int stake = 250;

/// Nothing can follow the two events that leave the table at once.
std::set<std::string> allOrders() {
    // Cutting each permutation after the leaving event makes many of them equal, and the set keeps
    // one of each: "PA" comes from 24 permutations. For each leaving event 1 + 5 + 20 + 60 + 120 +
    // 120 = 326 orders remain, 652 in all.
    std::set<std::string> orders;
    for (const char leaving : {timeAway, playerQuits}) {
        std::string order{playerEnds, rivalEnds, countdownPasses, connectionIsLost, dialogOpens, leaving};
        // next_permutation() reaches all orders only when it starts from the sorted one.
        std::ranges::sort(order);
        do
            orders.insert(order.substr(0, order.find(leaving) + 1));
        while (std::ranges::next_permutation(order).found);
    }
    return orders;
}

/// Both sides must end before anything abandons the match; the countdown ends the second.
bool comesToAResult(std::string_view order) {
    // In "PCA" the player's end counts 1 and the countdown makes it 2, a result. In "CPA" no
    // countdown is running yet when C comes, so the count stops at 1. "PRCA" counts 3, hence the
    // comparison with >=.
    int sidesEnded = 0;
    for (const char event : order.substr(0, order.find(connectionIsLost)))
        sidesEnded += event == playerEnds || event == rivalEnds || (event == countdownPasses && sidesEnded > 0);
    return sidesEnded >= 2;
}

class MatchEndTest : public MatchFixture {
public:
    /// A tournament's match is its final, which pays either way.
    void expectOneResultAtMost(GameType type, bool playerWins, int prize) {
        // On the barren deal the scores stay level and a tie goes to the player. To lose, the
        // player must be behind, so the events wait until the rival has 15 points.
        const std::vector<int> deal = playerWins ? barrenDeal() : firstGameOrder();
        for (const std::string& order : allOrders()) {
            SCOPED_TRACE(order);
            sitDown(type, deal);
            while (!playerWins && rival().cardManager().score() < 15)
                pass(1);
            for (const char event : order)
                if (state() == GAME_STATE::GS_GAME)
                    happen(event);
            pass(7);

            const bool decided = comesToAResult(order);
            ASSERT_EQ(timesLogged("update stats"), decided ? 1 : 0);
            ASSERT_EQ(timesPlayed("lose_effect"), decided && !playerWins ? 1 : 0);
            // The table is shown directly and no stake is taken, so a won duel adds the full 2 *
            // 250 to the starting chips. Without a result they stay as they were.
            ASSERT_EQ(chips(), startingChips + (decided ? prize : 0));
            ASSERT_TRUE(state() == GAME_STATE::GS_MENU || (decided && find<WinScreen>()));
            ASSERT_THAT(tournament().players(), testing::IsEmpty());
        }
    }

private:
    void sitDown(GameType type, const std::vector<int>& deal) {
        player().generalInfo.chip = startingChips;
        // Records that cannot be beaten, so that a win pays no bonus.
        player().duelInfo = {.matchWon = 1, .bestScore = 9999};
        if (type == GameType::Tournament) {
            tournament().fee = stake;
            tournament().startNewTournament();
            // Two won rounds put the player in the final.
            tournament().userDuelResult(true);
            tournament().userDuelResult(true);
        }
        root().showTable(type, deal, {{"bet", std::to_string(stake)}});
        clearLog();
    }

    /// In the longest frames there are.
    void pass(int seconds) {
        for (int frame = 0; frame < 4 * seconds; ++frame)
            step(0.25f);
    }

    void tapIfShown(std::string_view frame) {
        // Does nothing when the button is not there, so that an event can come at any point of an
        // order.
        if (findSprite(frame) && !find<WinScreen>())
            tapSprite(frame);
    }

    void happen(char event) {
        constexpr int failedChecksToGiveUp = 15;
        switch (event) {
        case playerEnds: return table().gameEnded();
        case rivalEnds: return rival().noHint();
        // One second more than the countdown's 15.
        case countdownPasses: return pass(16);
        case dialogOpens: return tapIfShown("btn_exit.png");
        case timeAway: return stayAway(std::chrono::seconds(15));
        case connectionIsLost:
            for (int check = 0; check < failedChecksToGiveUp; ++check)
                InternetStatusChecker::getInstance().notify();
            return;
        case playerQuits:
            // Quitting goes through the dialog, which an earlier event may have opened already;
            // the button that confirms it differs between a duel and a tournament.
            if (!find<BaseComponent>())
                tapIfShown("btn_exit.png");
            return tapIfShown(table().gameState().gameType == GameType::Duel ? "btn_p_exit.png" : "okey.png");
        }
    }
};

TEST_F(MatchEndTest, AWonDuelIsPaidOnce) {
    expectOneResultAtMost(GameType::Duel, true, 2 * stake);
}

TEST_F(MatchEndTest, ALostDuelIsRecordedOnce) {
    expectOneResultAtMost(GameType::Duel, false, 0);
}

TEST_F(MatchEndTest, AWonFinalIsPaidOnce) {
    expectOneResultAtMost(GameType::Tournament, true, 8 * stake);
}

TEST_F(MatchEndTest, ALostFinalIsPaidOnce) {
    expectOneResultAtMost(GameType::Tournament, false, 625);
}

} // namespace
} // namespace solitaire
