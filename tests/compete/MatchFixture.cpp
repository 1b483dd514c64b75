/*
 * Takes a test from the menu to a match and through it, by tapping as a player would. enter()
 * picks the game and the stake, redeal() swaps in a known deal, and playMatch() brings about a win
 * or a loss.
 */
#include "MatchFixture.h"

#include "cards/Shuffle.h"
#include "compete/SelectBetScreen.h"
#include "compete/SelectRadioButton.h"
#include "screens/menu/MenuButtons.h"

#include <algorithm>

namespace solitaire {

MatchFixture::MatchFixture() {
    setChips(startingChips);
    launchToMenu();
    seedRandom(1);
}

// Tests rely on the rival scoring nothing here that beats a player who concedes at once, so the
// seed depends on how dealOrder() shuffles.
std::vector<int> MatchFixture::barrenDeal() {
    return dealOrder(334875);
}

void MatchFixture::enter(GameType type, int stake) {
    ASSERT_EQ(state(), GAME_STATE::GS_MENU);
    const bool isDuel = type == GameType::Duel;
    advance(1);
    tap(*root().currentScreen()->childByTag(isDuel ? MenuTag::Duel : MenuTag::Tournament));
    const auto* selector = find<SelectRadioButton>();
    ASSERT_TRUE(selector);
    // The tap goes to the middle of the bet's segment: the second of four would be at (1 + 0.5) /
    // 4 = 0.375 of the width.
    const auto segment = static_cast<float>(std::ranges::find(bets, stake) - bets.begin());
    tap(selector->worldBox().at((segment + 0.5f) / bets.size(), 0.5f));
    tapSprite("btn_action.png");
    ASSERT_TRUE(advanceTo(isDuel ? GAME_STATE::GS_GAME : GAME_STATE::GS_TOURNAMENT, 6));
}

void MatchFixture::redeal(std::vector<int> order) {
    const GameState& match = table().gameState();
    root().showTable(match.gameType, std::move(order), {{"bet", std::to_string(match.bet)}});
}

void MatchFixture::await(std::string_view text, float limitSeconds) {
    ASSERT_TRUE(advanceUntil([&] { return shows(text); }, limitSeconds)) << text;
}

void MatchFixture::letRivalScore() {
    ASSERT_TRUE(advanceUntil([this] { return rival().cardManager().score() >= 15; }, 120));
}

void MatchFixture::playMatch(bool toWin) {
    ASSERT_TRUE(advanceTo(GAME_STATE::GS_GAME));
    if (toWin) {
        play.playFromDeal();
    } else {
        // Conceding while the scores are level would win.
        letRivalScore();
        concede();
    }
    await(toWin ? "You Won" : "You Lost", 16);
}

int MatchFixture::timesFailed(GameType type) const {
    return fakeHost.countOf({"GAME_EVENT", "Game Fail", modeLabel(type)});
}

} // namespace solitaire
