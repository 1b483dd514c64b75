#include "table/NextGame.h"

#include "cards/HandFinderManager.h"
#include "compete/TournamentObject.h"
#include "core/Player.h"
#include "services/InternetStatusChecker.h"
#include "services/ThirdPartyManager.h"
#include "table/layers.h"
#include "ui/Navigation.h"
#include "ui/TarqActivityIndicator.h"

namespace solitaire {
namespace {

/// A deal that can be won drawing three is kind to Draw One too.
constexpr int classicDrawMode = 3;
constexpr int duelDrawMode = 1;
/// The balance never falls below it.
constexpr int lowestStake = 50;

} // namespace

void NextGame::toMenu() {
    if (state_.gameType == GameType::Tournament) {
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
        dealClassicGame();
    else if (state_.gameType == GameType::Duel)
        findOpponent();
    else if (state_.gameType == GameType::WinningDeal && !fetchWinningDeal())
        return;
    ThirdPartyManager::showAdmobAd();
}

void NextGame::dealClassicGame() {
    Player::getInstance().playerEnteredGame(state_.gameType, 0);
    navigation().showTable(state_.gameType, HandFinderManager::findDealOrder(classicDrawMode), {});
}

void NextGame::findOpponent() {
    logInfo("user wants to play duel again");
    const bool covered = Player::getInstance().generalInfo.chip >= static_cast<std::uint64_t>(state_.bet);
    addBusyOverlay(table_, "ACT_FINDO", layers::busyOverlay);
    table_.run(
        after(randomReal(0.7f, 1.5f), [this, stake = covered ? state_.bet : lowestStake] { startDuelDeal(stake); }));
}

void NextGame::startDuelDeal(int stake) {
    navigation().showTable(GameType::Duel, HandFinderManager::findDealOrder(duelDrawMode),
                           {{"bet", std::to_string(stake)}});
    Player::getInstance().playerEnteredGame(GameType::Duel, stake);
}

bool NextGame::fetchWinningDeal() {
    logInfo("user wants to play winning deal again");
    if (!isConnectedToInternet()) {
        toMenu();
        return false;
    }
    TarqActivityIndicator& overlay = addBusyOverlay(table_, "ACT_FETCH", layers::busyOverlay);
    ServerHandler::requestDeal(overlay.whileAlive([this, &overlay](const std::optional<ServerDeal>& deal) {
        if (deal)
            onDealReceived(*deal);
        else
            overlay.removeFromParent(true);
    }));
    return true;
}

void NextGame::onDealReceived(const ServerDeal& deal) {
    navigation().showTable(GameType::WinningDeal, deal.cards, {{"score", std::to_string(deal.target)}});
    Player::getInstance().playerEnteredGame(GameType::WinningDeal, 0);
}

} // namespace solitaire
