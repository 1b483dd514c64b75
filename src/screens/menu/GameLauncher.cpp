/*
 * Starts a game of the chosen type from the menu. Classic games start at once, a winning deal is
 * first requested from the server, and a duel or tournament first asks for a stake and then waits
 * under a busy overlay. launchIndicator_ holds that overlay, and each path that puts one up takes
 * it down through removeIndicator() before the game begins.
 */
#include "screens/menu/GameLauncher.h"

#include "compete/SelectBetScreen.h"
#include "core/Player.h"
#include "core/firstGameDeal.h"
#include "services/stringhelper.h"
#include "ui/Navigation.h"
#include "ui/newgame.h"

#include <utility>

namespace solitaire {
namespace {

// The fixed first deal is only for a draw-one game by a player whose count of matches is still 0.
void launchClassicGame(GameType type) {
    if (type == GameType::DrawOne && Player::getInstance().singleInfo.matchPlayed == 0)
        newgame::startClassicGame(type, stringhelper::splitString(firstGameDeal, ','));
    else
        newgame::startClassicGame(type);
}

} // namespace

void GameLauncher::launch(GameType type) {
    if (isClassic(type))
        launchClassicGame(type);
    else if (isMatch(type))
        askForStake(type == GameType::Duel);
    else
        fetchWinningDeal();
}

void GameLauncher::fetchWinningDeal() {
    launchIndicator_ = &addBusyOverlay(menu_, "ACT_FETCH", popupZOrder + 1);
    ServerHandler::requestDeal(
        menu_.whileAlive([this](const std::optional<ServerDeal>& deal) { onWinningDealResponse(deal); }));
}

// The overlay goes whether or not a deal came. Without a deal no game starts and the player is
// back at the menu.
void GameLauncher::onWinningDealResponse(const std::optional<ServerDeal>& deal) {
    removeIndicator(true);
    if (deal)
        newgame::startWinningDeal(*deal);
}

void GameLauncher::askForStake(bool isDuel) {
    // One step below the overlay that goToSelectedGame() adds at popupZOrder, so the overlay
    // covers this popup.
    auto& popup = addPopup<SelectBetScreen>(menu_, Size{0.8f, 0.75f} * menu_.contentRect.width, popupZOrder - 1);
    popup.initOptions(isDuel);
    popup.betChosenCallback = [this](int stake, bool forDuel) { goToSelectedGame(stake, forDuel); };
}

// The wait runs as an action on the menu, and the stake is copied into it for the start that
// follows.
void GameLauncher::goToSelectedGame(int stake, bool isDuel) {
    launchIndicator_ = &addBusyOverlay(menu_, isDuel ? "ACT_FINDO" : "ACT_FINDT", popupZOrder);
    if (isDuel)
        menu_.run(after(newgame::opponentSearchSeconds(), [this, stake] { startDuelAfterDelay(stake); }));
    else
        menu_.run(after(static_cast<float>(randomInt(2, 5)), [this, stake] { startTournamentAfterDelay(stake); }));
}

void GameLauncher::startDuelAfterDelay(int stake) {
    removeIndicator(false);
    newgame::startDuelDeal(stake);
}

void GameLauncher::startTournamentAfterDelay(int fee) {
    removeIndicator(true);
    Player::getInstance().playerEnteredGame(GameType::Tournament, fee);
    navigation().showTournament(fee);
}

// The pointer is cleared as it is read, so a second call does nothing and no pointer to a removed
// overlay is kept.
void GameLauncher::removeIndicator(bool animated) {
    if (auto* indicator = std::exchange(launchIndicator_, nullptr))
        indicator->removeFromParent(animated);
}

} // namespace solitaire
