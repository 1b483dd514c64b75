// The whole game with a table on show, and what the table's tests ask of it again and again.
#pragma once

#include "core/FileOperation.h"
#include "support/TablePlay.h"

namespace solitaire {

class TableTest : public GameTest {
protected:
    TableTest() {
        seedRandom(1);
        launchToMenu();
    }

    /// Without the menu, so the game is not counted.
    void openTable(GameType type = GameType::DrawOne, GameParameters parameters = {}) {
        navigation().showTable(type, firstGameOrder(), std::move(parameters));
        step(0);
    }

    void openWinningDeal(int target) { openTable(GameType::WinningDeal, {{"score", std::to_string(target)}}); }

    void startFromMenu(std::string_view buttonFrame) {
        tapSprite(buttonFrame);
        ASSERT_TRUE(advanceTo(GAME_STATE::GS_GAME, 5));
    }

    /// The server's score lies 100 above the target.
    void answerDealRequest(int target) {
        const std::string body =
            R"({"cards": ")" + std::string(firstGameDeal) + R"(", "score": ")" + std::to_string(target + 100) + R"("})";
        ASSERT_TRUE(fakeHost.answer(FakeHost::dealServer, {.status = 200, .body = body}));
        step();
    }

    GameScene& table() const { return play.table(); }
    CardManager& board() const { return play.board(); }

    /// The cards of each pile by id, closed ones negative.
    std::vector<std::vector<int>> pileIds() const {
        std::vector<std::vector<int>> all;
        for (const Pile& pile : board().lines()) {
            auto& ids = all.emplace_back();
            for (const Card* card : std::span(pile).subspan(1))
                ids.push_back(cardId(card->value, card->type) * (card->isOpen() ? 1 : -1));
        }
        return all;
    }

    int gameEvents(const std::string& action, const std::string& mode) const {
        return fakeHost.countOf({"GAME_EVENT", action, mode, 0});
    }

    static std::string savedText() { return FileOperation::readFromFile("savedGame.json", true); }

    /// Where the first deal has it.
    static constexpr Place aceOfSpades{6, 1};
    /// Far from every pile, button and dialog.
    static constexpr Vec2 emptyFelt{10, 300};

    const TablePlay play{*this};
};

} // namespace solitaire
