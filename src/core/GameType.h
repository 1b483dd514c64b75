// The five modes of play. The numbers are stored in saved games.
#pragma once

#include "services/Prelude.h"

namespace solitaire {

enum class GameType { DrawOne = 0, DrawThree = 1, Duel = 10, WinningDeal = 20, Tournament = 30 };

/// Played alone and offline.
constexpr bool isClassic(GameType type) {
    return type == GameType::DrawOne || type == GameType::DrawThree;
}

/// Played against an opponent, for a stake.
constexpr bool isMatch(GameType type) {
    return type == GameType::Duel || type == GameType::Tournament;
}

/// The mode's name in analytics events.
constexpr const char* modeLabel(GameType type) {
    switch (type) {
    case GameType::DrawOne: return "Draw One";
    case GameType::DrawThree: return "Draw Three";
    case GameType::Duel: return "Duel";
    case GameType::WinningDeal: return "Winning Deal";
    case GameType::Tournament: return "Tournament";
    }
    return "";
}

} // namespace solitaire
