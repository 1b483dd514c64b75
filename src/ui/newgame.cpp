#include "ui/newgame.h"

#include "cards/HandFinderManager.h"
#include "core/Player.h"
#include "engine/base/Random.h"
#include "ui/Navigation.h"

namespace solitaire::newgame {

namespace {

/// A deal that can be won by turning three cards at a time serves Draw One as well.
constexpr int classicDrawMode = 3;
constexpr int matchDrawMode = 1;

} // namespace

void startClassicGame(GameType type, std::vector<int> order) {
    Player::getInstance().playerEnteredGame(type, 0);
    if (order.empty())
        order = HandFinderManager::findDealOrder(classicDrawMode);
    navigation().showTable(type, std::move(order), {});
}

void startWinningDeal(const ServerDeal& deal) {
    navigation().showTable(GameType::WinningDeal, deal.cards, {{"score", std::to_string(deal.target)}});
    Player::getInstance().playerEnteredGame(GameType::WinningDeal, 0);
}

void startDuelDeal(int stake) {
    navigation().showTable(GameType::Duel, HandFinderManager::findDealOrder(matchDrawMode),
                           {{"bet", std::to_string(stake)}});
    Player::getInstance().playerEnteredGame(GameType::Duel, stake);
}

void startTournamentMatch() {
    navigation().showTable(GameType::Tournament, HandFinderManager::findDealOrder(matchDrawMode), {});
}

float opponentSearchSeconds() {
    return randomReal(0.7f, 1.5f);
}

} // namespace solitaire::newgame
