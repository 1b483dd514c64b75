#include "table/SavedGame.h"

#include "core/FileOperation.h"

namespace solitaire::savedgame {
namespace {

constexpr std::string_view fileName = "savedGame.json";
constexpr std::string_view noGame = "{}";
constexpr std::size_t longestTextWithoutGame = 100;

} // namespace

std::string format(const SavedGame& game) {
    JsonWriter json;
    json.object([&] {
        json.member("gameType", static_cast<int>(game.gameType));
        json.key("cardManager").object([&] { writeSavedBoard(json, game.board); });
    });
    return json.text();
}

std::optional<SavedGame> parse(std::string_view text) {
    if (text.size() <= longestTextWithoutGame)
        return std::nullopt;
    const JsonDocument document(text);
    const auto type = static_cast<GameType>(document.root()["gameType"].asInt().value_or(0));
    auto board = readSavedBoard(document.root()["cardManager"]);
    if (!board || !isClassic(type) || !isClassic(board->gameType))
        return std::nullopt;
    return SavedGame{type, std::move(*board)};
}

std::optional<SavedGame> load() {
    return parse(FileOperation::readFromFile(fileName, true));
}

void store(const SavedGame& game) {
    FileOperation::writeToFile(fileName, format(game), true);
}

void remove() {
    FileOperation::writeToFile(fileName, noGame, true);
}

} // namespace solitaire::savedgame
