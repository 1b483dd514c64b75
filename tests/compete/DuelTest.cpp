// Whole duels, from the menu and back to it.
#include "MatchFixture.h"
#include "screens/OptionsScene.h"
#include "table/WinScreen.h"

namespace solitaire {
namespace {

using enum GAME_STATE;

/// The first win is a record in score, time and moves.
constexpr int firstWinBonus = 60;

class DuelTest : public MatchFixture {
public:
    // The deal from the menu is replaced by a known one. The chips show that the stake was taken
    // once, by entering, and not again by the new deal.
    void start(int bet, std::vector<int> order) {
        enter(GameType::Duel, bet);
        redeal(std::move(order));
        EXPECT_EQ(chips(), startingChips - bet);
    }

    void awaitRivalsEnd() {
        ASSERT_TRUE(advanceUntil([this] { return !rival().isActive(); }, 600));
        EXPECT_TRUE(shows("You have 15 seconds"));
    }

    // The stake has already been taken, so a win pays it back twice: with a bet of 250, chips go
    // down by 250 and up by 500 + 60. The win screen waits for the tap, while a lost duel returns
    // to the menu by itself.
    void expectWon(int bet) {
        ASSERT_TRUE(find<WinScreen>());
        advance(20);
        tapSprite("btn_p_exit.png");
        EXPECT_EQ(state(), GS_MENU);
        EXPECT_EQ(timesFailed(GameType::Duel), 0);
        expectSaved(startingChips + bet + firstWinBonus, 1);
    }

    void expectLost(int bet) {
        EXPECT_TRUE(shows("You Lost"));
        EXPECT_TRUE(advanceTo(GS_MENU, 2.1f));
        EXPECT_EQ(timesPlayed("lose_effect"), 1);
        EXPECT_EQ(timesFailed(GameType::Duel), 1);
        expectSaved(startingChips - bet, 0);
    }

    void expectSaved(std::uint64_t balance, std::uint32_t wins) {
        // Launches the game again, so the numbers checked are those that were saved.
        launch();
        EXPECT_EQ(chips(), balance);
        EXPECT_EQ(player().duelInfo.matchPlayed, 1);
        EXPECT_EQ(player().duelInfo.matchWon, wins);
    }
};

TEST_F(DuelTest, ThePlayerWhoSolvesTheDealFirstWinsWhenTheRivalsTimeIsUp) {
    enter(GameType::Duel, 1000);
    // Both sides must get the same deal, which is checked before redeal() replaces it.
    EXPECT_EQ(rival().cardManager().initQueue(), play.board().initQueue());
    redeal(firstGameOrder());
    play.playFromDeal();
    for (int left = 15; left > 0; --left, advance(1)) {
        EXPECT_TRUE(shows("Rival Has " + std::to_string(left) + " seconds")) << left;
        EXPECT_TRUE(rival().isActive());
    }
    EXPECT_FALSE(rival().isActive());
    expectWon(1000);
}

TEST_F(DuelTest, ThePlayerWhoFinishesSecondWinsWithTheHigherScore) {
    start(250, firstGameOrder());
    const auto steps = play.steps();
    // Holds back the last ten steps, to be played during the 15 seconds that start when the rival
    // ends.
    play.playFromDeal(steps.size() - 10);
    awaitRivalsEnd();
    play.play(std::span(steps).last(10));
    expectWon(250);
}

TEST_F(DuelTest, ThePlayerWhoIsBehindWhenTimeIsUpLoses) {
    start(250, firstGameOrder());
    awaitRivalsEnd();
    // 14.9 and 0.2 seconds enclose the end of the 15.
    advance(14.9f);
    EXPECT_TRUE(play.board().isPlaying());
    advance(0.2f);
    expectLost(250);
}

TEST_F(DuelTest, ConcedingFromBehindLoses) {
    start(50, firstGameOrder());
    playMatch(false);
    expectLost(50);
}

TEST_F(DuelTest, ConcedingAfterTheRivalHasFinishedDecidesAtOnce) {
    start(50, firstGameOrder());
    awaitRivalsEnd();
    concede();
    expectLost(50);
}

TEST_F(DuelTest, ATieGoesToThePlayerWhoFinishedFirst) {
    start(250, barrenDeal());
    concede();
    await("You Won");
    EXPECT_EQ(table().gameState().scoreToBeat, table().gameState().score);
    expectWon(250);
}

TEST_F(DuelTest, ATieGoesToThePlayerWhoFinishedSecond) {
    start(250, barrenDeal());
    // Ends the rival's side first. The player does nothing, so the countdown ends the other side
    // with the scores level.
    rival().noHint();
    await("You Won");
    expectWon(250);
}

TEST_F(DuelTest, ThePlayerWhoHasConcededCannotPlayOnThroughTheHiddenButtons) {
    start(50, firstGameOrder());
    const auto steps = play.steps();
    play.playFromDeal(30);
    // The places are noted before conceding, because the buttons are hidden afterwards and could
    // not be looked up.
    std::vector<Vec2> buttons;
    for (const char* frame : {"btn_undo.png", "btn_hint.png", "btn_concede.png"})
        buttons.push_back(findSprite(frame)->worldBox().center());
    concede();
    const SavedBoard conceded = play.board().snapshot();

    for (const Vec2 button : buttons)
        tap(button);
    EXPECT_FALSE(find<OptionsScene>());
    tap(play.gripOf(steps[30]));
    play.pressStock();
    await("You Won");
    EXPECT_EQ(play.board().snapshot().history, conceded.history);
    EXPECT_EQ(table().gameState().score, conceded.score);
    expectWon(50);
}

TEST_F(DuelTest, TheNextDuelIsForTheSameBetWhileTheChipsCoverItAndThenForFifty) {
    setChips(1300);
    enter(GameType::Duel, 1000);
    playMatch(true);
    advance(3);
    tapSprite("btn_p_new_game.png");
    await("Finding Opponent..", 0.1f);
    advance(1.6f);
    // From 1300 the first stake leaves 300, the win pays 2000 + 60, and the next stake of 1000
    // leaves 1360, which is 1300 + 60.
    std::uint64_t balance = 1300 + firstWinBonus;
    EXPECT_EQ(chips(), balance);

    // Each duel is given up for the next one, and must not be won while that is being looked for.
    for (const int stake : {1000, 50}) {
        // Giving up the second duel leads to a third for 1000, which leaves 360. That no longer
        // covers 1000, so the fourth is for 50 and leaves 310.
        redeal(barrenDeal());
        concede();
        tapSprite("btn_exit.png");
        tapSprite("btn_p_new_game.png");
        // On this deal a rival who ends now would be level with the player, and a tie is a win, so
        // a result of the abandoned duel would show in the chips.
        rival().noHint();
        advance(1.6f);
        EXPECT_EQ(table().gameState().bet, stake);
        EXPECT_EQ(chips(), balance -= stake);
    }

    playMatch(false);
    EXPECT_TRUE(advanceTo(GS_MENU, 2.1f));
    EXPECT_EQ(chips(), 310);
    EXPECT_EQ(player().duelInfo.matchPlayed, 4);
    EXPECT_EQ(player().duelInfo.matchWon, 1);
}

} // namespace
} // namespace solitaire
