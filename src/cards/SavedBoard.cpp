/*
 * Turns a board into JSON and back, with one small writer and one small reader for each level,
 * from the whole board down to a card or a move. A reader returns nothing if a part it needs
 * cannot be read, and that failure passes up until the whole board is refused. The readers look
 * only at the form; whether the values make sense together is decided at the end, in
 * `readSavedBoard`. Keys and number codes must stay the same in both halves.
 */
#include "cards/SavedBoard.h"

#include "cards/Consistency.h"

#include <algorithm>

namespace solitaire {
namespace {

// Writing

template <class Element, class Write>
void writeArray(JsonWriter& json, const std::vector<Element>& elements, Write write) {
    json.array([&] {
        for (const Element& element : elements)
            write(json, element);
    });
}

void writeInt(JsonWriter& json, int number) {
    json.value(number);
}

void writeMove(JsonWriter& json, const Move& move) {
    json.object([&] {
        // The order counts: `readMove` takes the first number as the pile and the second as the
        // index.
        json.key("from").array([&] {
            json.value(static_cast<int>(move.from.pile));
            json.value(static_cast<int>(move.from.index));
        });
        json.member("to", static_cast<int>(move.to));
        json.member("count", static_cast<int>(move.count));
        json.member("lastObjectState", move.lastObjectState);
    });
}

void writeEntry(JsonWriter& json, const CardStruct& entry) {
    json.object([&] {
        json.member("type", entry.type);
        json.member("value", entry.value);
        json.member("place", entry.place);
        json.member("state", entry.open ? 1 : 0);
    });
}

void writePile(JsonWriter& json, const std::vector<CardStruct>& pile) {
    writeArray(json, pile, writeEntry);
}

void writeUndoManager(JsonWriter& json, const SavedBoard& board) {
    json.object([&] {
        json.key("gameElements").object([&] {
            json.member("score", board.score);
            json.member("times", board.times);
            json.member("moves", board.moves);
            json.member("timerActive", board.timerActive);
        });
        // This is the scoring type, under the same key as the board's own game type one level up.
        json.member("gameType", static_cast<int>(board.scoringType));
        // The history, not to be confused with the number of moves, which has the same key inside
        // `gameElements`.
        writeArray(json.key("moves"), board.history, writeMove);
    });
}

// Reading

/// Nothing unless it is an array and every element can be read.
template <class Element>
std::optional<std::vector<Element>> readArray(Json array, std::optional<Element> (*read)(Json)) {
    // An empty array is no failure: a game without moves has an empty history.
    if (!array.isArray())
        return std::nullopt;
    std::vector<Element> elements;
    for (const Json json : array.elements()) {
        auto element = read(json);
        if (!element)
            return std::nullopt;
        elements.push_back(std::move(*element));
    }
    return elements;
}

std::optional<int> readInt(Json json) {
    return json.asInt();
}

std::optional<std::size_t> readIndex(Json json) {
    const auto number = json.asInt();
    // Tested before the cast, which would turn -1 into the largest index there is.
    if (!number || *number < 0)
        return std::nullopt;
    return static_cast<std::size_t>(*number);
}

std::optional<GameType> readGameType(Json json) {
    // Comparing with the listed types instead of casting keeps unknown numbers out of the enum. A
    // new type must be added here, or its games cannot be read. An empty `asInt()` equals none of
    // them.
    for (const GameType type :
         {GameType::DrawOne, GameType::DrawThree, GameType::Duel, GameType::WinningDeal, GameType::Tournament})
        if (json.asInt() == static_cast<int>(type))
            return type;
    return std::nullopt;
}

std::optional<Move> readMove(Json json) {
    const auto from = readArray(json["from"], readIndex);
    const auto to = readIndex(json["to"]);
    const auto count = readIndex(json["count"]);
    const auto opened = json["lastObjectState"].asBool();
    // `front()` and `back()` below rely on the size of 2. Whether the piles exist is left to
    // `findInconsistency`.
    if (!from || from->size() != 2 || !to || !count || !opened)
        return std::nullopt;
    return Move{{from->front(), from->back()}, *to, *count, *opened};
}

std::optional<CardStruct> readEntry(Json json) {
    const auto value = json["value"].asInt();
    const auto type = json["type"].asInt();
    const auto state = readIndex(json["state"]);
    if (!value || !type || !state || *state > 1)
        return std::nullopt;
    // The colour follows from the type by its default initialiser, and `place` stays -1. Value and
    // type may still be out of range here.
    return CardStruct{{*value, *type}, *state == 1};
}

std::optional<std::vector<CardStruct>> readPile(Json json) {
    return readArray(json, readEntry);
}

std::optional<SavedBoard> readMembers(Json object) {
    const Json undoManager = object["undoManager"];
    const Json counters = undoManager["gameElements"];

    const auto gameType = readGameType(object["gameType"]);
    // A game without this member counts as `DrawOne`, but one that has it with an unknown number
    // is refused.
    const auto scoringType =
        undoManager["gameType"].exists() ? readGameType(undoManager["gameType"]) : GameType::DrawOne;
    const auto score = counters["score"].asInt();
    const auto times = counters["times"].asInt();
    const auto moves = counters["moves"].asInt();
    auto history = readArray(undoManager["moves"], readMove);
    auto gameCards = readArray(object["gameCards"], readPile);
    auto initQueue = readArray(object["initQueue"], readInt);
    if (!gameType || !scoringType || !score || !times || !moves || !history || !gameCards || !initQueue)
        return std::nullopt;

    return SavedBoard{.gameType = *gameType,
                      .scoringType = *scoringType,
                      .score = *score,
                      .times = *times,
                      .moves = *moves,
                      .history = std::move(*history),
                      .gameCards = std::move(*gameCards),
                      .initQueue = std::move(*initQueue)};
}

// Looks only at the top of each fountain, which is enough once the piles are known to be legal:
// they climb from the ace by one, so a king on top means 13 cards. An empty fountain shows its
// placeholder, with value -1.
bool isWon(const SavedBoard& board) {
    return std::ranges::all_of(piles::fountains, [&board](std::size_t fountain) {
        return board.gameCards[fountain].back().value == cardvalue::king;
    });
}

} // namespace

// Adds members to an object that the caller has already opened.
void writeSavedBoard(JsonWriter& json, const SavedBoard& board) {
    writeUndoManager(json.key("undoManager"), board);
    json.member("gameType", static_cast<int>(board.gameType));
    writeArray(json.key("gameCards"), board.gameCards, writePile);
    writeArray(json.key("initQueue"), board.initQueue, writeInt);
}

std::optional<SavedBoard> readSavedBoard(Json object) {
    auto board = readMembers(object);
    // The order matters: `isWon` indexes the piles and calls `back()` untested, so it may run only
    // after `findInconsistency` has found nothing. A result from that function means a fault,
    // hence the refusal.
    if (!board || findInconsistency(*board) || isWon(*board))
        return std::nullopt;
    return board;
}

} // namespace solitaire
