/*
 * Drives the tournament model without a screen and, as its delegate, compares the events it sends
 * with the model's own list of players. Slots 0 to 7 hold the quarter finalists, 8 to 11 the semi
 * finalists, 12 and 13 the finalists, and the winner of a pair moves to slot 8 + slot / 2. A test
 * starts a tournament, waits with awaitStage(), and hands in a result before it waits for the next
 * stage.
 */
#include "compete/TournamentObject.h"

#include "core/Player.h"
#include "core/nameutils.h"
#include "support/EngineHarness.h"

#include <algorithm>
#include <set>

namespace solitaire {
namespace {

using enum TournamentState;

class TournamentModelTest : public EngineTest, public TournamentDelegate {
public:
    TournamentModelTest() { model.delegate = this; }

    /// Waits for the stage and checks the pace of what comes before it: the open slots below `end`, from the last.
    void awaitStage(TournamentState stage, std::size_t end, float firstEventAfter) {
        std::vector<std::size_t> open;
        for (std::size_t slot = end; slot-- > 0;)
            if (model.players()[slot] == Contestant{})
                open.push_back(slot);
        arrivals.clear();
        announced.clear();
        eventTimes = {now};

        ASSERT_TRUE(advanceUntil([this] { return !announced.empty(); }));
        EXPECT_EQ(arrivals, open);
        // The first entry is the start of the wait. The announcement comes at the same moment as
        // the last arrival and adds no entry, so three open slots make four times.
        EXPECT_EQ(eventTimes.size(), 1 + std::max<std::size_t>(open.size(), 1));
        for (std::size_t event = 1; event < eventTimes.size(); ++event) {
            const float gap = std::chrono::duration<float>(eventTimes[event] - eventTimes[event - 1]).count();
            // Allows up to one second on top of the shortest pause, with 0.02 to spare at both
            // ends: 3 passes from 2.98 to 4.02 seconds.
            EXPECT_NEAR(gap, (event == 1 ? firstEventAfter : 2.5f) + 0.5f, 0.52f);
        }
        // Goes on past the announcement, so that a repeated one would be caught.
        advance(8);
        EXPECT_THAT(announced, testing::ElementsAre(stage));
    }

    void tournamentStarted(const std::vector<Contestant>& players) override { EXPECT_EQ(players.size(), 14); }
    void newPlayerComesToTournament(std::size_t slot, const Contestant& player) override {
        EXPECT_EQ(player, model.players()[slot]);
        EXPECT_THAT(nameutils::avatars(), testing::Contains(player.avatar));
        arrivals.push_back(slot);
        eventTimes.push_back(now);
    }
    void tournamentNewStageIsAvailable(TournamentState stage) override {
        announced.push_back(stage);
        if (eventTimes.back() != now)
            eventTimes.push_back(now);
    }
    void eliminatedIndicesUpdated(const std::vector<std::size_t>& slots) override {
        // The newest loser must belong to the match whose winner has just arrived, so the arrival
        // has to be reported first. Loser 5 is of match 2, and its winner sits in slot 10.
        EXPECT_EQ(slots.back() / 2, arrivals.back() - 8);
    }

    TournamentObject& model = TournamentObject::getInstance();
    std::vector<std::size_t> arrivals;
    std::vector<TournamentState> announced;
    // Starts with one entry because the announcement handler reads back().
    std::vector<std::chrono::nanoseconds> eventTimes{now};
};

TEST_F(TournamentModelTest, FillsEveryRoundWithOneWinnerOfEachMatchBeforeItAnnouncesIt) {
    Player::getInstance().generalInfo.avatarName = "gone.png";
    std::set<std::size_t> everBeaten;
    for (std::uint32_t seed = 0; seed < 30; ++seed) {
        SCOPED_TRACE(seed);
        seedRandom(seed);
        model.startNewTournament();
        awaitStage(QuarterFinal, 8, 3);
        model.userDuelResult(true);
        awaitStage(SemiFinal, 12, 5);
        model.userDuelResult(true);
        awaitStage(Final, 14, 5);

        // The avatar set above is not among the known ones, so the player appears with the first
        // of them.
        EXPECT_EQ(model.players()[12], (Contestant{"you", nameutils::avatars().front()}));
        ASSERT_EQ(model.eliminated().size(), 6);
        std::set<std::size_t> filled;
        for (const std::size_t loser : model.eliminated()) {
            // Flipping the lowest bit gives the other slot of the pair: if 5 lost, slot 4 must
            // have moved to slot 10. Six different target slots then prove one loser for each
            // match.
            EXPECT_EQ(model.players()[8 + loser / 2], model.players()[loser ^ 1]);
            filled.insert(8 + loser / 2);
            everBeaten.insert(loser);
        }
        EXPECT_EQ(filled.size(), 6);
    }
    // Slots 0 and 8 are the player's, who wins here; over thirty seeds each of the rivals before
    // the final loses at least once.
    EXPECT_THAT(everBeaten, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 9, 10, 11));
}

TEST_F(TournamentModelTest, DoesNothingMoreOnceItIsReset) {
    for (const int wins : {0, 1, 2}) {
        model.startNewTournament();
        for (int match = 0; match < wins; ++match)
            model.userDuelResult(true);
        model.reset();
        model.userDuelResult(true);
        advance(30);
        EXPECT_THAT(arrivals, testing::IsEmpty());
        EXPECT_THAT(announced, testing::IsEmpty());
        EXPECT_EQ(model.state(), QuarterFinal);
    }
}

TEST_F(TournamentModelTest, PaysForTheFinalOnce) {
    model.fee = 1000;
    model.startNewTournament();
    // The third result loses the final. The two after it must change neither the status nor the
    // chips.
    for (const bool won : {true, true, false, true, false})
        model.userDuelResult(won);
    EXPECT_EQ(model.status(), TournamentStatus::Second);
    // Second place pays two and a half fees, 2500 for 1000, on top of the 400 chips held before.
    // The model itself does not charge the fee.
    EXPECT_EQ(Player::getInstance().generalInfo.chip, 400 + 2500);
}

} // namespace
} // namespace solitaire
