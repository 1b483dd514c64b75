// The history of a game, and what each move and each undo does to the score.
#pragma once

#include "cards/GameElements.h"
#include "cards/Move.h"
#include "core/GameType.h"

#include <optional>
#include <vector>

namespace solitaire {

struct UndoManager {
    GameElements gameElements;
    /// Oldest first.
    std::vector<Move> moves{};
    /// Prices a recycle.
    GameType gameType = GameType::DrawOne;

    void addMove(const Move& move);
    /// Takes the last move off the history and charges for that.
    std::optional<Move> takeBackMove();
};

} // namespace solitaire
