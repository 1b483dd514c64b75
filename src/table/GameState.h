// What a table knows of its game, beside the board itself.
#pragma once

#include "core/GameType.h"

namespace solitaire {

struct GameState {
    GameType gameType = GameType::DrawOne;
    /// The stake of a duel.
    int bet = 0;
    /// The target of a Winning Deal, or the opponent's final score in a match.
    int scoreToBeat = 0;

    int score = 0;
    int moveCount = 0;
    int secondCount = 0;

    /// The player's game has ended: completed, conceded or out of time. It never goes on again.
    bool gameOver = false;
    bool aiOver = false;
    bool winScreenShown = false;

    /// A game played alone has ended in a win, which the result screen is to pay.
    constexpr bool wonAlone() const {
        return gameOver && (isClassic(gameType) || (gameType == GameType::WinningDeal && score > scoreToBeat));
    }
};

} // namespace solitaire
