// "player.json": what loads is shown on every screen, played with, and saved.
#include "core/playeroperations.h"
#include "fuzzer.h"
#include "table/GameScene.h"

#include <filesystem>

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

    // A profile that its save would not give back is kept beside it. The next input is another player's: without
    // this, each would look through the copies of all before it.
    for (const auto& entry : std::filesystem::directory_iterator(game.dataDirectory()))
        if (entry.path().native().ends_with(".unreadable"))
            std::filesystem::remove(entry.path());
}

} // namespace solitaire
