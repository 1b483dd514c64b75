// "player.json": what loads is shown on every screen, played with, and saved.
#include "core/playeroperations.h"
#include "fuzzer.h"
#include "table/GameScene.h"

namespace solitaire {

void tryInput(GameHarness& game, std::string_view input) {
    const auto record = playeroperations::parse(input);
    if (!record)
        return;
    ASSERT_EQ(playeroperations::parse(playeroperations::createJsonObject(*record)), record);

    playeroperations::store(input);
    game.launch();
    Navigation& screens = game.root();
    screens.showMenu(MenuMode::Plain);
    screens.showOptions();
    screens.showStore(false);
    screens.showProfile();
    game.pressBack();
    game.player().playerEnteredGame(GameType::Tournament, 50);
    screens.showTournament(50);
    screens.showTable(GameType::Duel, {}, {{"bet", "1000"}});
    game.screen<GameScene>()->recordWin();
    game.screen<GameScene>()->showWinScreen();
    game.step();

    EXPECT_GE(game.chips(), 50u);
    EXPECT_EQ(playeroperations::player(), static_cast<const PlayerRecord&>(game.player()));
}

} // namespace solitaire
