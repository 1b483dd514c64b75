/*
 * Checks which card the board hints at, what a hint costs and how far hints lead. Small positions
 * single out one strategy or the tracking of recycles; whole games then show that the finder's
 * steps and the hints work on a real board. Expectations compare complete report lists, so
 * `arrange` and `restore` must leave none behind.
 */
#include "cards/BoardFixture.h"

namespace solitaire {
namespace {

using testing::Contains;
using testing::ElementsAre;

using Hints = BoardTest;

TEST_F(Hints, EachStrategyHasItsTurn) {
    struct Case {
        const char* what;
        Position position;
        const char* hint;
    };
    // Where several strategies apply, the expected card shows which goes first. In "freeing the
    // next card" the fountain ends at 5h, so moving the 5c onto the 6d opens the way for the 6h.
    // In "bridging from a fountain" the 7s comes down onto the 8h to give the 6d a place.
    const std::vector<Case> cases{
        {"deepest run", {{4, "7d"}, {6, "-2c 7h"}, {7, "-3c -4c 7s"}, {8, "8d"}, {9, "8c"}}, "7s"},
        {"leftmost of equal runs", {{6, "-2c 7h"}, {7, "-3c 7s"}, {8, "8d"}, {9, "8c"}}, "7h"},
        {"king off closed cards", {{7, "-2c Ks"}}, "Ks"},
        {"king stays at the bottom", {{5, "-9d"}, {7, "Ks"}}, "9d"},
        {"waste to slot before fountains", {{4, "7h"}, {6, "As"}, {7, "8c"}}, "7h"},
        {"slot to fountain before waste", {{4, "Ah"}, {6, "As"}}, "As"},
        {"waste to fountain", {{4, "Ah"}}, "Ah"},
        {"freeing the next card", {{0, suitUpTo(5, 'h')}, {8, "6h 5c"}, {10, "6d"}}, "5c"},
        {"bridging from a fountain", {{0, suitUpTo(7, 's')}, {4, "6d"}, {9, "8h"}}, "7s"},
    };
    for (const Case& each : cases) {
        arrange(each.position);
        board->hint();
        EXPECT_THAT(takeReports(), ElementsAre(std::string("hint ") + each.hint)) << each.what;
    }
}

TEST_F(Hints, ARecycleIsOfferedOnlyWhileTheWasteKeepsChanging) {
    // With slot 12 as `rest`, the unnamed cards lie closed under the 9d and the stock is empty.
    // "hint blank" then points at a placeholder.
    const SavedBoard stuck = savedPosition({{4, "5c 7h"}, {12, "9d"}}, GameType::DrawOne, 12);
    restore(stuck);
    board->hint();
    board->hint();
    EXPECT_THAT(takeReports(), ElementsAre("hint blank", "no hint"));

    restore(savedPosition({{4, "5c 7h"}, {6, "As"}, {7, "Ah"}, {12, "9d"}}, GameType::DrawOne, 12));
    board->hint();
    board->cardClicked(sprite("As"));
    board->cardClicked(sprite("Ah"));
    board->hint();
    EXPECT_EQ(takeReports().back(), "no hint") << "the tracking has seen the recycle first";

    board->undo();
    board->cardClicked(sprite("Ah"));
    EXPECT_THAT(takeReports(), Contains("stuck"));
}

TEST_F(Hints, AShownHintCostsTwoPointsAndFlashesTheRunGreen) {
    SavedBoard saved = savedPosition({{6, "9d 8s 7h"}});
    // Less than two hints cost, so the second shows that the score stops at 0: 3, 1, 0.
    saved.score = 3;
    restore(saved);

    board->userGetHint(card("8s"));
    board->userGetHint(card("8s"));
    EXPECT_THAT(takeReports(), ElementsAre("score 1", "score 0"));
    step(0.2f);
    // The 9d lies beneath the hinted 8s and is not part of its run, so it keeps its colour.
    EXPECT_EQ(sprite("9d").color(), white);
    EXPECT_THAT(sprite("7h").color(), isNear(Color{10, 150, 40}));
}

TEST_F(Hints, TheFindersPlayOfTheFirstDealWinsOnABoard) {
    deal(firstGameOrder());
    for (const Place step : finderSteps(firstGameOrder()))
        playStep(*board, step);
    EXPECT_TRUE(board->isWon());
    // The same 121 steps that the finder's own test expects for this deal.
    EXPECT_EQ(board->move(), 121);
    EXPECT_EQ(board->score(), 425);
}

TEST_F(Hints, OnTheFirstDealTheyPauseOnceAndTheStockLeadsOnToTheWin) {
    deal(firstGameOrder());
    // Ends when no hint is left, here after 73 moves and short of the win.
    while (const Card* hinted = peekHint(*board))
        playStep(*board, board->getPlace(*hinted));
    EXPECT_EQ(board->move(), 73);

    playByHints(*board);
    EXPECT_TRUE(board->isWon());
}

} // namespace
} // namespace solitaire
