// The dialogs, the quit warning and the ways to the next game.

#include "table/ChoiceDialog.h"
#include "table/TableFixture.h"
#include "ui/TarqActivityIndicator.h"

namespace solitaire {
namespace {

using LeavingTest = TableTest;

// Each case opens one of the two dialogs over a table with a single move on it and gives one
// answer. The outcome decides which events, counts and board are expected afterwards.
TEST_F(LeavingTest, EachAnswerOfTheTwoDialogsDoesWhatItSays) {
    enum Outcome { Menu, NewDeal, SameDeal, PlayOn };
    struct Case {
        const char* opener;
        const char* answer; ///< Null for a tap outside.
        Outcome outcome;
    };
    for (const Case& c :
         {Case{"btn_exit.png", "btn_p_exit.png", Menu}, Case{"btn_exit.png", "btn_p_new_game.png", NewDeal},
          Case{"btn_exit.png", "btn_p_replay.png", SameDeal}, Case{"btn_exit.png", "btn_close_2.png", PlayOn},
          Case{"btn_exit.png", nullptr, PlayOn}, Case{"btn_replay.png", "btn_p_new_game.png", NewDeal},
          Case{"btn_replay.png", "btn_p_replay.png", SameDeal}, Case{"btn_replay.png", "btn_p_continue.png", PlayOn},
          Case{"btn_replay.png", "btn_close_2.png", PlayOn}}) {
        SCOPED_TRACE(testing::Message() << c.opener << ", " << (c.answer ? c.answer : "outside"));
        openTable(GameType::DrawThree);
        // This one move tells playing on, which keeps it, from a replay of the same deal, which
        // starts again at zero.
        play.pressStock();
        // Clears what opening the table reported and counted, so that the checks below see the
        // effect of the answer alone.
        fakeHost.events.clear();
        player().tripleInfo = {};

        tapSprite(c.opener);
        tap(find<ChoiceDialog>()->worldBox().at(0.5f, 0.05f));
        ASSERT_TRUE(find<ChoiceDialog>()) << "a tap on the panel does nothing";
        // The stock lies outside the panel. The tap closes the dialog but must not reach the
        // stock, or the move count would be 2.
        c.answer ? tapSprite(c.answer) : play.pressStock();

        EXPECT_FALSE(find<ChoiceDialog>());
        // Giving up the deal, for the menu or for a new one, is reported as a failure; a replay is
        // not. Only a new deal counts as another match played.
        EXPECT_EQ(gameEvents("Game Fail", "Draw Three"), c.outcome == Menu || c.outcome == NewDeal ? 1 : 0);
        EXPECT_EQ(player().tripleInfo.matchPlayed, c.outcome == NewDeal ? 1u : 0u);
        ASSERT_EQ(state(), c.outcome == Menu ? GAME_STATE::GS_MENU : GAME_STATE::GS_GAME);
        // In the menu there is no table, and so no board to ask.
        if (c.outcome == Menu)
            continue;
        EXPECT_EQ(board().move(), c.outcome == PlayOn ? 1 : 0);
        EXPECT_EQ(board().initQueue() == firstGameOrder(), c.outcome != NewDeal);
    }
}

TEST_F(LeavingTest, TheBackKeyAsksOnceAtATime) {
    openTable();
    pressBack();
    pressBack();
    EXPECT_EQ(findAll<WarningView>().size(), 1u);
    tapSprite("btn_close.png");
    EXPECT_FALSE(find<WarningView>());
    pressBack();
    tapSprite("okey.png");
    EXPECT_EQ(state(), GAME_STATE::GS_MENU);
}

// Unlike the choice dialogs, the warning stays when touched outside its panel. The same object
// must still be there at the end, not a second one.
TEST_F(LeavingTest, NoCardCanBePlayedUnderTheQuitWarning) {
    openTable();
    pressBack();
    const WarningView* warning = find<WarningView>();
    ASSERT_NE(warning, nullptr);
    tap(warning->worldBox().at(0.5f, 0.9f));
    play.pressStock();
    play.pressStock();
    EXPECT_EQ(board().move(), 0);
    EXPECT_EQ(find<WarningView>(), warning);
}

class NextWinningDealTest : public TableTest {
protected:
    // Leaves the request for a new deal unanswered, so that each test decides what the server says
    // and when.
    void askForAnotherDeal() {
        openWinningDeal(85);
        tapSprite("btn_exit.png");
        tapSprite("btn_p_new_game.png");
    }
};

TEST_F(NextWinningDealTest, WithoutAConnectionItLeavesForTheMenu) {
    fakeHost.connected = false;
    askForAnotherDeal();
    EXPECT_EQ(state(), GAME_STATE::GS_MENU);
    // False means that no request was waiting: without a connection none was sent.
    EXPECT_FALSE(fakeHost.answer(FakeHost::dealServer, {}));
}

TEST_F(NextWinningDealTest, TheOverlayTakesEveryTouchAndAFailedAnswerLetsTheGameGoOn) {
    askForAnotherDeal();
    // The button is still found under the overlay, but the overlay takes the tap. So only one
    // request exists: the first answer finds it, and the next finds nothing.
    tapSprite("btn_p_new_game.png");
    ASSERT_TRUE(fakeHost.answer(FakeHost::dealServer, {.status = 500}));
    EXPECT_FALSE(fakeHost.answer(FakeHost::dealServer, {}));
    advance(0.5f);
    EXPECT_FALSE(find<TarqActivityIndicator>());
    // The dialog has outlived the failed request; closing it returns to the old deal.
    tapSprite("btn_close_2.png");
    play.playFromDeal(2);
    EXPECT_EQ(player().winningDealInfo.matchPlayed, 0u);
}

TEST_F(NextWinningDealTest, AnAnswerForATableThatHasGoneIsDropped) {
    askForAnotherDeal();
    // The table goes while its request is still open. The late answer must neither bring a table
    // back nor count a match.
    table().quitGame(true, false);
    answerDealRequest(85);
    EXPECT_EQ(state(), GAME_STATE::GS_MENU);
    EXPECT_EQ(player().winningDealInfo.matchPlayed, 0u);
}

} // namespace
} // namespace solitaire
