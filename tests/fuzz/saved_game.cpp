// "savedGame.json": what loads is played on, saved again, and undone as far as it goes.
#include "fuzzer.h"
#include "support/HintPlay.h"
#include "table/GameScene.h"
#include "table/SavedGame.h"

namespace solitaire {

void tryInput(GameHarness& game, std::string_view input) {
    const auto saved = savedgame::parse(input);
    if (!saved)
        return;
    // Play could carry a counter over the limit of what counts as consistent.
    constexpr int nearLimit = 9'990'000;
    if (std::max({saved->board.score, saved->board.moves, saved->board.times}) > nearLimit)
        return;

    savedgame::store(*saved);
    game.launch();
    auto* table = game.screen<GameScene>();
    ASSERT_TRUE(table);
    CardManager& board = table->cardManager();
    hurry(game, 1.5f);

    board.hint();
    const int played = playByHints(board, 12);
    ASSERT_EQ(board.findInconsistency(), std::nullopt);
    table->saveGame();
    EXPECT_NE(savedgame::load().has_value(), board.isWon());

    for (auto moves = std::ssize(saved->board.history) + played; moves >= 0; --moves)
        board.undo();
    EXPECT_EQ(board.findInconsistency(), std::nullopt);
    hurry(game, 1);
}

} // namespace solitaire
