#include "table/SavedGame.h"

#include "core/FileOperation.h"
#include "core/Player.h"
#include "engine/base/Log.h"

namespace solitaire::savedgame {
namespace {

constexpr std::string_view fileName = "savedGame.json";
constexpr std::size_t longestTextWithoutGame = 100;

std::nullopt_t notClearable() {
    logInfo("the saved game is not resumed: once won, it could not be cleared");
    return std::nullopt;
}

std::nullopt_t profileNotKept() {
    FileOperation::leaveAlone(fileName, "its game is not resumed while the profile cannot be saved");
    return std::nullopt;
}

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
    // Each half has a say in how the game plays and what it pays: only a game that both describe alike is resumed.
    if (!board || !isClassic(type) || board->gameType != type)
        return std::nullopt;
    return SavedGame{type, std::move(*board)};
}

std::optional<SavedGame> load() {
    const auto file = FileOperation::readStored(fileName, true);
    auto game = parse(file.text);
    if (!game)
        FileOperation::setAside(fileName, file);
    FileOperation::leaveAloneIfBlocked(fileName);
    if (!game)
        return std::nullopt;
    // A game is won once. Resumed where its clearing cannot be saved, it would be won again at every start; where its
    // win cannot, it would be won for nothing. It waits on disk as it is for a run that can save both.
    if (!FileOperation::isKept(fileName))
        return notClearable();
    if (!Player::getInstance().isKept())
        return profileNotKept();
    // Either file may read well and still refuse to be replaced, and would say so only as the game is won: the one as
    // its chips are saved, the other as it is cleared. Both go back as they stand first, and tell before it is played.
    Player::getInstance().save();
    if (!FileOperation::takesWrites(fileName, file.text, true))
        return notClearable();
    if (!Player::getInstance().isKept())
        return profileNotKept();
    return game;
}

void store(const SavedGame& game) {
    FileOperation::writeToFile(fileName, format(game), true);
}

void remove() {
    FileOperation::writeToFile(fileName, FileOperation::nothingStored, true);
}

} // namespace solitaire::savedgame
