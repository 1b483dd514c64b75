// What happens when the player does not wait for the cards, or goes on after the end.

#include "table/ExitScreen.h"
#include "table/TableFixture.h"
#include "table/WinScreen.h"

namespace solitaire {
namespace {

using RestlessPlayerTest = TableTest;

// Presses come before the deal's animation has had any time. Drawing one, 30 presses are 24 draws,
// a recycle and 5 draws, and each of them counts as a move.
TEST_F(RestlessPlayerTest, TheStockAnswersEveryTapFromTheFirstFrameAndNoCardGoesAstray) {
    for (const GameType type : {GameType::DrawOne, GameType::DrawThree}) {
        for (const int presses : {1, 30}) {
            openTable(type);
            for (int press = 0; press < presses; ++press)
                play.pressStock();
            play.waitForDeal();
            EXPECT_EQ(board().move(), presses);
            // The cards still flying in lie in the way of nothing: no press may have played a card
            // instead.
            EXPECT_TRUE(
                std::ranges::all_of(board().snapshot().history, [](Move m) { return m.isDraw() || m.isRecycle(); }));
            play.expectCardsAtRest();
        }
    }
}

// Twelve seeded games of random touches, stopping at the first seed that fails. The trace names
// the seed, which makes the run repeatable.
TEST_F(RestlessPlayerTest, WhateverIsTouchedHoweverFastTheCardsSettleWhereTheirPilesSay) {
    for (std::uint32_t seed = 1; seed <= 12 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        seedRandom(seed);
        openTable(seed % 2 ? GameType::DrawOne : GameType::DrawThree);
        // Staying at 450 or above keeps the random points clear of the bottom row of buttons,
        // whose exit would open a dialog.
        const auto anywhere = [] { return Vec2{randomReal(0, 540), randomReal(450, 960)}; };
        for (int touch = 0; touch < 150; ++touch) {
            const Card* hinted = peekHint(board());
            switch (randomInt(0, 9)) {
            case 0: play.pressStock(); break;
            case 1: tapSprite("btn_undo.png"); break;
            case 2: tapSprite("btn_hint.png"); break;
            case 3: drag(anywhere(), anywhere()); break;
            case 4: tap(anywhere()); break;
            case 5:
                // Both are needed: the table is told to lay itself out again, while the test's own
                // geometry reads the preference.
                player().preferenceInfo.leftHanded = randomBool();
                table().leftHandOptionChanged(player().preferenceInfo.leftHanded);
                break;
            // Following the hint here carries the game forward, so that the random touches also
            // meet boards well under way.
            default: tap(hinted ? play.gripOf(board().getPlace(*hinted)) : anywhere());
            }
            // Shorter than the 0.4 seconds that the cards need to settle, so many touches land
            // while something is still moving.
            advance(randomReal(0, 0.15f));
        }
        play.settle();
        play.expectCardsAtRest();
    }
}

TEST_F(RestlessPlayerTest, ACardThatSlidesOrIsHeldPassesOverAllOthers) {
    openTable();
    play.waitForDeal();
    play.play(aceOfSpades);
    const auto isFrontmostCard = [&](const Node& card) { return find<CardInterface>() == &card; };
    // Taken before the undo, since the ace's place changes then but its sprite does not.
    CardInterface& ace = spriteAt(board(), {0, 1});

    tapSprite("btn_undo.png");
    advance(0.05f);
    EXPECT_TRUE(isFrontmostCard(ace));

    // Caught in mid-air, it stays with the finger, and goes home when dropped on nothing.
    const Vec2 caught = ace.position();
    press(caught);
    dragTo(caught + Vec2{0, -2}, 2);
    // The card ignores the first two moves, which cover (0, -2). It therefore follows by the rest:
    // (100, -402) - (0, -2) = (100, -400).
    dragTo(caught + Vec2{100, -402});
    // Longer than any slide: the interrupted one must not pull the card out of the finger's hold.
    advance(1);
    EXPECT_THAT(ace.position(), isNear(caught + Vec2{100, -400}));
    EXPECT_TRUE(isFrontmostCard(ace));
    release();
    play.settle();
    play.expectCardsAtRest();
}

TEST_F(RestlessPlayerTest, ACardHeldWhileTheTimeRunsOutGoesBack) {
    openTable(GameType::Duel, {{"bet", "50"}});
    play.waitForDeal();
    table().aiFinishedGame(500);
    press(play.gripOf(aceOfSpades));
    dragTo(emptyFelt);
    // The match ends with the card still in hand, so the release that follows must not play it.
    advance(15);
    release();
    play.settle();
    EXPECT_EQ(board().move(), 0);
    play.expectCardsAtRest();
}

TEST_F(RestlessPlayerTest, AutoCompleteIsWithdrawnByUndoAndOnceStartedTakesNoInterference) {
    openTable();
    play.playUntilAutoComplete();
    const Move last = board().snapshot().history.back();
    tapSprite("btn_undo.png");
    EXPECT_FALSE(findSprite("bttn_auto_complete.png"));
    play.settle();
    // Repeating the undone step has to bring the offer back, or the next tap would find no button.
    play.play(last.from);

    tapSprite("bttn_auto_complete.png");
    EXPECT_FALSE(findSprite("bttn_auto_complete.png"));
    tapSprite("btn_undo.png");
    play.pressStock();
    tapSprite("btn_exit.png");
    ASSERT_TRUE(find<ExitScreen>());
    ASSERT_TRUE(advanceUntil([&] { return board().isWon(); }, 2));
    // The finder wins this deal in 121 steps. The undo and the repeated step add one each, and the
    // taps made during auto-complete add none.
    EXPECT_EQ(board().move(), 123);
    EXPECT_FALSE(find<ExitScreen>()) << "its answers would throw the win away";
    tapSprite("btn_exit.png");
    EXPECT_EQ(chips(), 485u);
}

TEST_F(RestlessPlayerTest, AfterTheWinEveryButtonLeadsToTheResultAndNothingChanges) {
    for (const char* button : {"btn_undo.png", "btn_hint.png", "btn_inGameSettings.png", "btn_replay.png"}) {
        SCOPED_TRACE(button);
        openTable();
        // Read anew for each button, because the player's figures carry over from one pass to the
        // next.
        const auto wins = player().singleInfo.matchWon;
        play.playFromDeal();
        const auto figures = [&] { return std::tuple(pileIds(), board().score(), board().time(), board().move()); };
        const auto atTheEnd = figures();

        tapSprite(button);
        EXPECT_TRUE(find<WinScreen>());
        // Closing the options normally lets the clock go on; after a win it must not.
        table().optionsSceneRemoved();
        tapSprite(button);
        pressBack();
        advance(12);
        EXPECT_EQ(figures(), atTheEnd);
        EXPECT_EQ(player().singleInfo.matchWon, wins + 1);
    }
}

TEST_F(RestlessPlayerTest, AFingerThatIsOnUndoWhenTheMatchEndsUndoesNothing) {
    openTable(GameType::Duel, {{"bet", "50"}});
    play.playFromDeal(3);
    table().aiFinishedGame(500);
    // The finger goes down while undo is still allowed and comes up after the match has ended. The
    // count of three shows that the release did nothing.
    press(findSprite("btn_undo.png")->position());
    advance(15.1f);
    release();
    EXPECT_EQ(board().move(), 3);
}

} // namespace
} // namespace solitaire
