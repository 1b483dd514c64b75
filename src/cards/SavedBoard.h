// A board as plain data, and its JSON form: the "cardManager" object of a saved game.
#pragma once

#include "cards/CardStruct.h"
#include "cards/Move.h"
#include "core/GameType.h"
#include "engine/io/Json.h"
#include "services/Prelude.h"

#include <optional>
#include <vector>

namespace solitaire {

struct SavedBoard {
    GameType gameType = GameType::DrawOne;
    /// The undo manager's copy of the type, which prices a recycle.
    GameType scoringType = GameType::DrawOne;
    int score = 0;
    int times = 0;
    int moves = 0;
    bool timerActive = false;
    /// Oldest first.
    std::vector<Move> history{};
    /// Each pile from its placeholder up.
    std::vector<std::vector<CardStruct>> gameCards{};
    std::vector<int> initQueue{};
};

/// Adds the board's members to the object that is being written.
void writeSavedBoard(JsonWriter& json, const SavedBoard& board);

/// Nothing unless the object is complete and holds a consistent game that is not yet won. Any input is safe.
std::optional<SavedBoard> readSavedBoard(Json object);

} // namespace solitaire
