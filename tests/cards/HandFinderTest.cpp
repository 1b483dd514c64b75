/*
 * Pins the shuffle, the automatic player and the search for winnable deals to recorded results. A
 * seed fixes the deal order, `HandFinder` plays that order to its end, and `HandFinderManager`
 * draws seeds until a deal is won. Each level builds on the one before, so a changed shuffle also
 * upsets the figures for play and search.
 */
#include "cards/HandFinder.h"

#include "cards/HandFinderManager.h"
#include "cards/Shuffle.h"
#include "support/EngineHarness.h"
#include "support/HintPlay.h"

#include <limits>

namespace solitaire {
namespace {

using testing::ElementsAre;

std::vector<int> firstTen(std::vector<int> order) {
    order.resize(10);
    return order;
}

TEST(Shuffle, ASeedAlwaysGivesTheSameOrder) {
    EXPECT_THAT(firstTen(dealOrder(1)), ElementsAre(19, 35, 28, 47, 12, 4, 13, 20, 34, 22));
    EXPECT_THAT(firstTen(dealOrder(2147483646)), ElementsAre(43, 25, 32, 26, 3, 49, 13, 33, 6, 39));
    // Seeds that must fall back to the order of seed 1; the low 32 bits of the last one are 1.
    for (const std::uint64_t sameAsOne : {0ULL, 2147483647ULL, (1ULL << 32) + 1})
        EXPECT_EQ(dealOrder(sameAsOne), dealOrder(1)) << sameAsOne;
}

TEST(HandFinder, PlaysKnownDealsToTheirKnownEnds) {
    struct Case {
        std::vector<int> order;
        int drawMode;
        bool won;
        int steps;
    };
    for (const Case& known :
         {Case{dealOrder(1), 1, false, 83}, Case{dealOrder(2), 1, true, 138}, Case{dealOrder(9), 1, true, 129},
          Case{dealOrder(2), 3, false, 53}, Case{dealOrder(9), 3, true, 112}, Case{firstGameOrder(), 1, true, 121}}) {
        HandFinder finder(known.order, known.drawMode);
        EXPECT_EQ(finder.play(), known.won);
        // Steps are compared for lost deals too, which pins the point where the finder stops.
        EXPECT_EQ(finder.steps(), known.steps);
    }
}

// Any change to a rule, a strategy or a tie-break shows in these sums.
TEST(HandFinder, KeepsItsSignatureOverTwoThousandSeeds) {
    const auto winsAndSteps = [](int drawMode) {
        std::pair sums{0, 0};
        for (std::uint64_t seed = 1; seed <= 2000; ++seed) {
            HandFinder finder(seed, drawMode);
            sums.first += finder.play() ? 1 : 0;
            // Read after `play`, as a statement of its own, because the steps are counted while
            // playing.
            sums.second += finder.steps();
        }
        return sums;
    };
    EXPECT_EQ(winsAndSteps(1), std::pair(1064, 219031));
    EXPECT_EQ(winsAndSteps(3), std::pair(360, 125558));
}

using DealSearch = EngineTest;

TEST_F(DealSearch, TakesTheFirstWonSeedOrGivesUpWithTheFifteenth) {
    int givenUp = 0;
    for (std::uint32_t run = 1; run <= 100; ++run) {
        seedRandom(run);
        std::vector<std::uint32_t> drawn;
        // Repeats the search without its limit, which gives the seed that wins and how many draws
        // it took.
        do {
            drawn.push_back(randomInt(0, std::numeric_limits<int>::max()));
        } while (!HandFinder(drawn.back(), 3).play());
        givenUp += drawn.size() > 15 ? 1 : 0;

        // The same seed makes the manager draw the very numbers recorded above.
        seedRandom(run);
        EXPECT_EQ(HandFinderManager::findHand(3, true), drawn.back());
        seedRandom(run);
        // With the first win at the eighteenth draw, `findHand` still returns that seed, while
        // `findDealOrder` settles for the fifteenth, `drawn[14]`. A win at exactly the fifteenth
        // gives the same order either way.
        EXPECT_EQ(HandFinderManager::findDealOrder(3), dealOrder(drawn.size() > 15 ? drawn[14] : drawn.back()));
    }
    // Without a run past the limit, the giving up would never have been tested.
    EXPECT_GT(givenUp, 0);
}

} // namespace
} // namespace solitaire
