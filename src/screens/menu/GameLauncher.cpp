#include "screens/menu/GameLauncher.h"

#include "cards/HandFinderManager.h"
#include "compete/SelectBetScreen.h"
#include "core/Player.h"
#include "core/firstGameDeal.h"
#include "services/stringhelper.h"
#include "ui/Navigation.h"

#include <utility>

namespace solitaire {
namespace {

/// A deal that can be won by turning three cards at a time serves Draw One as well.
constexpr int classicDrawMode = 3;
constexpr int duelDrawMode = 1;

void startClassicGame(GameType type) {
    Player& player = Player::getInstance();
    player.playerEnteredGame(type, 0);
    const bool isFirstGame = type == GameType::DrawOne && player.singleInfo.matchPlayed == 1;
    navigation().showTable(type,
                           isFirstGame ? stringhelper::splitString(firstGameDeal, ',')
                                       : HandFinderManager::findDealOrder(classicDrawMode),
                           {});
}

} // namespace

void GameLauncher::launch(GameType type) {
    if (isClassic(type))
        startClassicGame(type);
    else if (isMatch(type))
        askForStake(type == GameType::Duel);
    else
        fetchWinningDeal();
}

void GameLauncher::fetchWinningDeal() {
    launchIndicator_ = &addBusyOverlay(menu_, "ACT_FETCH", popupZOrder + 1);
    ServerHandler::requestDeal(
        menu_.whileAlive([this](std::optional<ServerDeal> deal) { onWinningDealResponse(std::move(deal)); }));
}

void GameLauncher::onWinningDealResponse(std::optional<ServerDeal> deal) {
    removeIndicator(true);
    if (!deal)
        return;
    navigation().showTable(GameType::WinningDeal, std::move(deal->cards), {{"score", std::to_string(deal->target)}});
    Player::getInstance().playerEnteredGame(GameType::WinningDeal, 0);
}

void GameLauncher::askForStake(bool isDuel) {
    auto& popup = addPopup<SelectBetScreen>(menu_, Size{0.8f, 0.75f} * menu_.contentRect.width, popupZOrder - 1);
    popup.initOptions(isDuel);
    popup.betChosenCallback = [this](int stake, bool forDuel) { goToSelectedGame(stake, forDuel); };
}

void GameLauncher::goToSelectedGame(int stake, bool isDuel) {
    launchIndicator_ = &addBusyOverlay(menu_, isDuel ? "ACT_FINDO" : "ACT_FINDT", popupZOrder);
    if (isDuel)
        menu_.run(after(randomReal(0.7f, 1.5f), [this, stake] { startDuelAfterDelay(stake); }));
    else
        menu_.run(after(static_cast<float>(randomInt(2, 5)), [this, stake] { startTournamentAfterDelay(stake); }));
}

void GameLauncher::startDuelAfterDelay(int stake) {
    removeIndicator(false);
    navigation().showTable(GameType::Duel, HandFinderManager::findDealOrder(duelDrawMode),
                           {{"bet", std::to_string(stake)}});
    Player::getInstance().playerEnteredGame(GameType::Duel, stake);
}

void GameLauncher::startTournamentAfterDelay(int fee) {
    removeIndicator(true);
    Player::getInstance().playerEnteredGame(GameType::Tournament, fee);
    navigation().showTournament(fee);
}

void GameLauncher::removeIndicator(bool animated) {
    if (auto* indicator = std::exchange(launchIndicator_, nullptr))
        indicator->removeFromParent(animated);
}

} // namespace solitaire
