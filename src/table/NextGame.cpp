/*
 * Leads from a finished or abandoned table to whatever comes next, choosing the way by the mode in
 * the shared game state. Classic deals start directly, a duel waits out a search delay, and a
 * Winning Deal waits for the server's answer; both waits put a busy overlay on the table.
 */
#include "table/NextGame.h"

#include "compete/SelectBetScreen.h"
#include "compete/TournamentObject.h"
#include "core/Player.h"
#include "services/InternetStatusChecker.h"
#include "services/ThirdPartyManager.h"
#include "table/layers.h"
#include "ui/Navigation.h"
#include "ui/TarqActivityIndicator.h"
#include "ui/newgame.h"

namespace solitaire {
namespace {

void onDealReceived(const std::optional<ServerDeal>& deal, TarqActivityIndicator& overlay) {
    // Without a deal only the overlay goes, and the player is back at the old table.
    if (deal)
        newgame::startWinningDeal(*deal);
    else
        overlay.removeFromParent(true);
}

} // namespace

void NextGame::toMenu() {
    if (state_.gameType == GameType::Tournament) {
        // The tournament is logged as failed and reset before the menu appears, so leaving this
        // way ends it.
        logGameFail(GameType::Tournament);
        TournamentObject::getInstance().reset();
    }
    navigation().showMenu(MenuMode::AfterGame);
}

void NextGame::toBracket() {
    navigation().showTournament(keepTournamentFee);
}

void NextGame::sameDeal(const std::vector<int>& order) {
    if (!isClassic(state_.gameType)) {
        toMenu();
        return;
    }
    navigation().showTable(state_.gameType, order, {});
    ThirdPartyManager::showAdmobAd();
}

void NextGame::newDeal() {
    if (isClassic(state_.gameType))
        newgame::startClassicGame(state_.gameType);
    else if (state_.gameType == GameType::Duel)
        findOpponent();
    else if (state_.gameType == GameType::WinningDeal && !fetchWinningDeal())
        return;
    ThirdPartyManager::showAdmobAd();
}

void NextGame::findOpponent() {
    logInfo("user wants to play duel again");
    // The balance never falls below the lowest stake.
    const bool covered = Player::getInstance().generalInfo.chip >= static_cast<std::uint64_t>(state_.bet);
    // With a bet of 500 and 300 chips, the duel is played for the first entry of the bets instead.
    const int stake = covered ? state_.bet : bets.front();
    addBusyOverlay(table_, "ACT_FINDO", layers::busyOverlay);
    // The stake is copied into the action, which runs after this method has returned.
    table_.run(after(newgame::opponentSearchSeconds(), [stake] { newgame::startDuelDeal(stake); }));
}

bool NextGame::fetchWinningDeal() {
    logInfo("user wants to play winning deal again");
    if (!isConnectedToInternet()) {
        toMenu();
        return false;
    }
    TarqActivityIndicator& overlay = addBusyOverlay(table_, "ACT_FETCH", layers::busyOverlay);
    // The callback refers to the overlay, so it is bound to the overlay's lifetime.
    ServerHandler::requestDeal(
        overlay.whileAlive([&overlay](const std::optional<ServerDeal>& deal) { onDealReceived(deal, overlay); }));
    return true;
}

} // namespace solitaire
