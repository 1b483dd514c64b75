/*
 * Plays single boards step by step and checks the piles, the score and the reports that follow. A
 * test sets up a deal or a position, acts on the board through its methods or through taps on
 * sprites, and reads the outcome. takeReports() hands over what has been reported since its last
 * call, so some tests call it just to drop what is old. Piles 0 to 3 are the fountains, 4 the
 * waste, 5 the stock and 6 to 12 the slots. A minus marks a closed card, and the last card of a
 * text lies on top.
 */
#include "cards/BoardFixture.h"
#include "cards/Shuffle.h"

#include <numeric>

namespace solitaire {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

class Play : public BoardTest {
public:
    // With 12 as its last argument, savedPosition() leaves in the stock just the cards that the
    // position names, so a test knows how many draws come before a recycle. Starting above 0 lets
    // a loss of points show.
    void arrangeWithScore(const Position& position, int score, GameType type = GameType::DrawOne) {
        SavedBoard saved = savedPosition(position, type, 12);
        saved.score = score;
        restore(saved);
    }

    void arrangeLastMove(GameType type = GameType::DrawOne) {
        arrange(
            {{0, suitUpTo(13, 's')}, {1, suitUpTo(13, 'c')}, {2, suitUpTo(13, 'h')}, {3, suitUpTo(12, 'd')}, {6, "Kd"}},
            type);
    }

    void dropOn(std::string_view name, Vec2 point) {
        sprite(name).setPosition(point);
        board->checkMoveForCard(sprite(name));
    }
};

TEST_F(Play, ADealFillsTheSlotsFromTheLeftAndPutsTheLastCardOnTopOfTheStock) {
    std::vector<int> ascending(cardsInDeck);
    std::iota(ascending.begin(), ascending.end(), 1);
    deal(ascending);

    // Ids run through the suits s, c, h, d, 13 to each, so 28 is 13 + 13 + 2, the 2h. The seven
    // slots take 1 + 2 + ... + 7 = 28 cards, so the 2h ends the last slot and the 3h, id 29, is
    // the lowest of the 24 left for the stock. Place 0 is the placeholder's, so cards count from
    // 1.
    EXPECT_EQ(pileText(6), "As");
    EXPECT_EQ(pileText(7), "-2s 3s");
    EXPECT_EQ(pileText(12), "-9c -10c -Jc -Qc -Kc -Ah 2h");
    EXPECT_EQ(board->getPlace(card("3h")), (Place{piles::stock, 1}));
    EXPECT_EQ(board->getPlace(card("Kd")), (Place{piles::stock, 24}));
    EXPECT_TRUE(board->isPlaying());
    EXPECT_THAT(takeReports(), IsEmpty());
}

TEST_F(Play, WithoutAProperOrderTheClockShuffles) {
    for (const auto& order : {std::vector<int>{}, std::vector<int>(cardsInDeck, 99)}) {
        deal(order);
        EXPECT_EQ(board->initQueue(), dealOrder(now.count()));
        EXPECT_EQ(board->findInconsistency(), std::nullopt);
    }
}

TEST_F(Play, ABoardThatWasShownCanBeClearedAndDealtAgain) {
    deal(firstGameOrder());
    const auto dealt = allPiles();
    playByHints(*board, 30);
    takeReports();

    board->clear();
    EXPECT_THAT(takeReports(), ElementsAre("score 0", "time 0", "moves 0"));
    advance(2);
    EXPECT_THAT(findAll<CardInterface>(), IsEmpty());
    EXPECT_EQ(board->time(), 0);

    board->placeCardsForGame(GameType::DrawOne, firstGameOrder());
    EXPECT_EQ(allPiles(), dealt);
    EXPECT_EQ(board->findInconsistency(), std::nullopt);

    show();
    advance(0.4f);
    tap(sprite("As").position());
    EXPECT_EQ(pileText(0), "As");
}

TEST_F(Play, ATapSendsACardToTheFirstPileThatTakesItAndScoresTheMove) {
    struct Case {
        const char* what;
        Position position;
        const char* tapped;
        std::size_t pile;
        int points;
        int undoPoints;
        const char* report;
    };
    // An undo takes back the points and is itself a move, hence a count of 2 after one accepted
    // tap. It costs 5 even if the move paid nothing: the king's move to slot 6 leaves 100, its
    // undo 95. Taking the 2s down from a fountain costs 5 and so does its undo, which ends at 90.
    // A refused tap leaves nothing to undo.
    const std::vector<Case> cases{
        {"fountain before slot", {{1, "As"}, {4, "2s"}, {6, "3h"}}, "2s", 1, 10, -10, "accepted 1"},
        {"lower slot first", {{4, "7h"}, {6, "8d"}, {8, "8s"}, {9, "8c"}}, "7h", 8, 5, -5, "accepted 1"},
        {"ace to first free fountain", {{0, "As"}, {6, "-5d Ah"}}, "Ah", 1, 5, -5, "accepted 1"},
        {"run never to a fountain", {{0, "As"}, {6, "2s Ah"}, {7, "3d"}}, "2s", 7, 0, -5, "accepted 2"},
        {"opening a card", {{6, "-5d 7h"}, {7, "8s"}}, "7h", 7, 5, -5, "accepted 1"},
        {"down from a fountain", {{2, "As 2s"}, {7, "3d"}}, "2s", 7, -5, -5, "accepted 2"},
        {"king between empty slots", {{7, "Ks"}}, "Ks", 6, 0, -5, "accepted 1"},
        {"ace stays on its fountain", {{1, "As"}}, "As", 1, 0, 0, "refused 2"},
        {"other suit's fountain", {{0, "Ad"}, {4, "2h"}}, "2h", 4, 0, 0, "refused 1"},
        {"covered waste card", {{4, "7h 2c"}, {6, "8s"}}, "7h", 4, 0, 0, "refused 2"},
        {"covered fountain card", {{0, "As 2s"}, {6, "2h"}}, "As", 0, 0, 0, "refused 2"},
        {"closed card", {{6, "-7h 2c"}, {7, "8s"}}, "7h", 6, 0, 0, "refused 2"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        arrangeWithScore(each.position, 100);
        const auto before = allPiles();

        board->cardClicked(sprite(each.tapped));
        EXPECT_EQ(pileOf(each.tapped), each.pile);
        EXPECT_EQ(board->score(), 100 + each.points);
        EXPECT_THAT(takeReports(), Contains(each.report));

        board->undo();
        EXPECT_EQ(allPiles(), before);
        EXPECT_EQ(board->score(), 100 + each.points + each.undoPoints);
        EXPECT_EQ(board->move(), each.undoPoints == 0 ? 0 : 2);
    }
}

TEST_F(Play, ARefusedTapFlashesTheRunRedAndPutsItBack) {
    arrange({{6, "9d 8s 7h"}});
    board->cardClicked(sprite("8s"));
    EXPECT_THAT(takeReports(), ElementsAre("refused 2", "layout 6"));

    step(0.2f);
    EXPECT_EQ(sprite("9d").color(), white);
    EXPECT_THAT(sprite("8s").color(), isNear(Color{150, 10, 40}));
    EXPECT_THAT(sprite("7h").color(), isNear(Color{150, 10, 40}));
    advance(0.7f);
    EXPECT_EQ(sprite("8s").color(), white);
}

TEST_F(Play, ADropGoesToTheFirstPileThatItTouchesAndFits) {
    arrange({{0, "As"}, {6, "3h"}, {7, "2s Ah"}, {9, "3d"}, {10, "2c"}});

    // Fountain 0 would take the 2s alone, but the Ah lies on it, and a run does not go to a
    // fountain.
    dropOn("2s", pointOf({0, 1}));
    EXPECT_THAT(takeReports(), ElementsAre("refused 1", "layout 7"));

    dropOn("2s", pointOf({9, 1}));
    EXPECT_EQ(pileText(9), "3d 2s Ah");
    EXPECT_THAT(takeReports(),
                ElementsAre("layout 7 9", "score 0", "moves 1", "auto off", "smart undo", "accepted 1", "layout 9 7"));

    dropOn("Ah", pointOf({2, 0}) + Vec2{20, 0});
    EXPECT_EQ(pileOf("Ah"), 2);
}

TEST_F(Play, TheStockDrawsAndRecyclesByTheGameType) {
    arrangeWithScore({{5, "-5s -4s -3s -2s"}}, 40, GameType::DrawThree);
    const Vec2 stock = pointOf({piles::stock, 0});
    board->menuHasTouchAtPoint(stock + Vec2{30, 0});
    EXPECT_THAT(takeReports(), IsEmpty());

    board->menuHasTouchAtPoint(stock);
    EXPECT_EQ(pileText(piles::waste), "2s 3s 4s");
    takeReports();
    board->menuHasTouchAtPoint(stock);
    EXPECT_THAT(takeReports(), ElementsAre("draw 3", "score 40", "moves 2", "layout 4 5"));
    board->menuHasTouchAtPoint(stock);
    EXPECT_THAT(takeReports(), ElementsAre("recycle", "score 40", "moves 3", "layout 4 5"));
    EXPECT_EQ(pileText(piles::stock), "-5s -4s -3s -2s");

    // Recycling, free with DrawThree above, costs 30 in a duel: 40 becomes 10. The next presses
    // draw the 2s, draw the 3s and recycle again, and 10 - 30 stops at 0.
    arrangeWithScore({{4, "2s 3s"}}, 40, GameType::Duel);
    board->distroCardPressed();
    EXPECT_EQ(board->score(), 10);
    board->distroCardPressed();
    EXPECT_EQ(pileText(piles::waste), "2s");
    board->distroCardPressed();
    board->distroCardPressed();
    EXPECT_EQ(board->score(), 0);
}

TEST_F(Play, TheClockCountsWholeSecondsAndCostsTwoPointsInTen) {
    SavedBoard saved = savedPosition({});
    saved.score = 1;
    saved.times = 8;
    restore(saved);
    const auto quarterSeconds = [this](int count) {
        for (int i = 0; i < count; ++i)
            step(0.25f);
    };

    // Seven quarters take the clock from 8 to 9, with 0.75 seconds over. That rest does not
    // survive the stop: with it, the three quarters after the pause would reach 10, but a fourth
    // is needed. At 10 two points are due, and the score of 1 stops at 0.
    quarterSeconds(7);
    EXPECT_THAT(takeReports(), ElementsAre("time 9"));
    board->stopPlaying();
    quarterSeconds(20);
    board->resumePlaying();
    quarterSeconds(3);
    EXPECT_THAT(takeReports(), IsEmpty());
    quarterSeconds(1);
    EXPECT_THAT(takeReports(), ElementsAre("time 10", "score 0"));
}

TEST_F(Play, AWinIsReportedOnceAndIsFinal) {
    arrangeLastMove();
    board->cardClicked(sprite("Kd"));
    EXPECT_THAT(takeReports(),
                ElementsAre("layout 6 3", "score 5", "moves 1", "auto on", "smart undo", "ended", "accepted 1"));

    board->resumePlaying();
    board->undo();
    board->distroCardPressed();
    advance(2);
    tap(sprite("Kd"));
    EXPECT_THAT(takeReports(), IsEmpty());
    EXPECT_TRUE(board->isWon());
}

TEST_F(Play, AutoCompleteNeedsEveryCardOpenInTheSlotsAndIsNotForMatches) {
    // Ten diamonds on fountain 3 let the Jd go up, so that just the Qd and the Kd remain, placed
    // as the case wants them.
    const auto reportsAfterTheJack = [this](Position position, GameType type) {
        position.insert({{0, suitUpTo(13, 's')}, {1, suitUpTo(13, 'c')}, {2, suitUpTo(13, 'h')}});
        position.insert({{3, suitUpTo(10, 'd')}, {6, "Jd"}});
        arrange(position, type);
        board->cardClicked(sprite("Jd"));
        return takeReports();
    };
    EXPECT_THAT(reportsAfterTheJack({{7, "Qd"}, {8, "Kd"}}, GameType::WinningDeal), Contains("auto on"));
    EXPECT_THAT(reportsAfterTheJack({{7, "-Qd Kd"}}, GameType::DrawOne), Contains("auto off"));
    EXPECT_THAT(reportsAfterTheJack({{7, "Qd"}, {4, "Kd"}}, GameType::DrawOne), Contains("auto off"));
    EXPECT_THAT(reportsAfterTheJack({{7, "Qd"}, {8, "Kd"}}, GameType::Duel), Not(Contains(StartsWith("auto"))));
}

TEST_F(Play, TheStockTakesAPressOverItsWholeCardWhileItsTopCardTurns) {
    restore(savedPosition({{4, "2s 3s"}}, GameType::DrawOne, 12));
    // A point 0.4 of the width from the middle is inside a card lying flat, whose edge is at 0.5.
    // The turning 2s is narrower than 0.2, with its edge within 0.1, so its bounding box no longer
    // holds that point.
    const Vec2 besideTheMiddle = pointOf({piles::stock, 0}) + Vec2{0.4f * sprite("2s").shownSize().width, 0};
    board->menuHasTouchAtPoint(besideTheMiddle);
    EXPECT_EQ(pileText(piles::stock), "-3s -2s");
    advance(0.15f);
    ASSERT_LT(sprite("2s").boundingBox().width, 0.2f * sprite("2s").shownSize().width);
    board->menuHasTouchAtPoint(besideTheMiddle);
    EXPECT_EQ(pileText(piles::waste), "2s");
}

TEST_F(Play, AStoppedBoardIgnoresTheFingerEvenAfterAnUndo) {
    arrange({{4, "7h"}, {6, "8s"}});
    board->distroCardPressed();
    board->stopPlaying();
    board->undo();
    advance(0.5f);
    takeReports();

    tap(sprite("7h"));
    board->menuHasTouchAtPoint(pointOf({piles::stock, 0}));
    EXPECT_THAT(takeReports(), IsEmpty());

    board->resumePlaying();
    tap(sprite("7h"));
    EXPECT_EQ(pileOf("7h"), 6);
}

TEST_F(Play, ABoardThatIgnoresTouchesIsStillPlayedByItsOwner) {
    arrange({{5, "-7h"}, {6, "8s"}});
    board->ignoreTouches();
    board->distroCardPressed();
    advance(0.4f);

    tap(sprite("7h"));
    EXPECT_EQ(pileOf("7h"), piles::waste);
    board->cardClicked(sprite("7h"));
    EXPECT_EQ(pileOf("7h"), 6);
}

TEST_F(Play, TheOwnerMayStopTheBoardAndWalkAwayInsideAnyReport) {
    // The tap makes the last four of these reports, in this order; "draw 1" comes from
    // distroCardPressed() after it. Once the owner has left, nothing more may be reported and no
    // card may stay touchable.
    for (const char* last : {"draw 1", "layout 6 7", "score 5", "moves 1", "auto off"}) {
        SCOPED_TRACE(last);
        // The handler of the round before refers to that round's variable, which no longer exists,
        // so it has to go before arrange() can report anything.
        onReport = nullptr;
        arrange({{6, "-5d 7h"}, {7, "8s"}});
        onReport = [&](const std::string& report) {
            if (report != last)
                return;
            board->stopPlaying();
            board->delegate = nullptr;
        };
        board->cardClicked(sprite("7h"));
        board->distroCardPressed();

        EXPECT_EQ(takeReports().back(), last);
        EXPECT_EQ(board->findInconsistency(), std::nullopt);
        EXPECT_TRUE(std::ranges::none_of(board->cards(), [](const Card* each) { return each->interface->touchable; }));
    }
}

TEST_F(Play, SmartUndoKeepsThreePointsAndDropsThoseThatAreUndone) {
    arrange({});
    // A point set twice at the same depth counts once, and a fourth is not taken, so those at 1, 2
    // and 3 stay. The undos go from five moves to four, three and two: the point at 3 outlives the
    // second undo and goes with the third.
    for (int depth = 1; depth <= 4; ++depth) {
        board->distroCardPressed();
        board->addSmartUndoPoint();
        board->addSmartUndoPoint();
    }
    board->distroCardPressed();
    takeReports();

    board->undo();
    EXPECT_THAT(takeReports(), IsSupersetOf({"smart undo", "points 1 2 3"}));
    board->undo();
    EXPECT_THAT(takeReports(), Not(Contains("smart undo")));
    board->undo();
    EXPECT_EQ(takeReports().back(), "points 1 2");
}

} // namespace
} // namespace solitaire
