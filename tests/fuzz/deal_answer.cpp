// The deal server's answer: a usable one is dealt and played.
#include "fuzzer.h"
#include "screens/menu/MenuTag.h"
#include "services/ServerHandler.h"
#include "support/HintPlay.h"
#include "table/GameScene.h"

namespace solitaire {

// The same bytes are parsed here and served to the game, so the table must hold just the cards of
// this parse. The tap comes before the answer, and the step after it lets the game act on it; the
// board must still be consistent after play.
void tryInput(GameHarness& game, std::string_view input) {
    const auto deal = parseDealAnswer(input);
    if (!deal)
        return;

    game.root().showMenu(MenuMode::Plain);
    game.tap(*game.root().currentScreen()->childByTag(MenuTag::WinningDeal));
    ASSERT_TRUE(game.fakeHost.answer(FakeHost::dealServer, {200, std::string(input)}));
    game.step();

    const auto* table = game.screen<GameScene>();
    ASSERT_TRUE(table);
    EXPECT_GE(table->gameState().scoreToBeat, 0);
    EXPECT_EQ(table->cardManager().initQueue(), deal->cards);
    playByHints(table->cardManager(), 12);
    EXPECT_EQ(table->cardManager().findInconsistency(), std::nullopt);
}

} // namespace solitaire
