// The way from a mode button to its table or bracket. A game is counted and its stake taken only together with the
// switch of screens, so a launch that stops earlier has nothing to give back.
#pragma once

#include "core/GameType.h"
#include "services/ServerHandler.h"
#include "ui/TarqActivityIndicator.h"
#include "ui/TarqBaseLayer.h"

namespace solitaire {

class GameLauncher {
public:
    explicit GameLauncher(TarqBaseLayer& menu) : menu_(menu) {}

    /// For the online modes the caller has checked the connection.
    void launch(GameType type);
    /// Looks for an opponent or a tournament for a moment, then starts it.
    void goToSelectedGame(int stake, bool isDuel);

private:
    void fetchWinningDeal();
    void onWinningDealResponse(const std::optional<ServerDeal>& deal);
    void askForStake(bool isDuel);
    void startDuelAfterDelay(int stake);
    void startTournamentAfterDelay(int fee);
    void removeIndicator(bool animated);

    TarqBaseLayer& menu_;
    TarqActivityIndicator* launchIndicator_ = nullptr;
};

} // namespace solitaire
