// How a screen asks for another, or for a change of the scenery behind it. The app answers, so that the screens need
// not know each other. The screen that asks is removed at once, but lives until the end of the frame.
#pragma once

#include "core/GameType.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace solitaire {

enum class MenuMode {
    Plain = 0,
    SessionExpired = 1, ///< A match was abandoned while the app was away.
    AfterGame = 60,     ///< The menu asks for an interstitial.
};

/// Decimal texts: "bet" for a duel, "score" for a Winning Deal.
using GameParameters = std::unordered_map<std::string, std::string>;

/// In place of an entry fee: the tournament that is running keeps its own.
constexpr int keepTournamentFee = -1;

class Navigation {
public:
    virtual ~Navigation() = default;

    virtual void showMenu(MenuMode mode) = 0;
    virtual void showOptions() = 0;
    virtual void showProfile() = 0;
    virtual void showStore(bool scrollToBottom) = 0;
    virtual void showTable(GameType type, std::vector<int> deck, GameParameters parameters) = 0;
    virtual void showTournament(int fee) = 0;

    /// Applies the player's colour theme to the scenery.
    virtual void changeBg() = 0;
    /// Shows the seasonal scenery if it is hidden, and hides it if it is shown.
    virtual void toggleEffect() = 0;
};

void setNavigation(Navigation& navigation);
Navigation& navigation();

} // namespace solitaire
