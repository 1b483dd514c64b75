// How each mode gets its deal, is counted and opens its table, from whichever screen it is asked for. Every call
// replaces the screen that is showing.
#pragma once

#include "core/GameType.h"
#include "services/ServerHandler.h"

#include <vector>

namespace solitaire::newgame {

/// Draw One or Draw Three. Without an order, the deal finder looks for one that can be won.
void startClassicGame(GameType type, std::vector<int> order = {});
void startWinningDeal(const ServerDeal& deal);
/// Takes the stake.
void startDuelDeal(int stake);
/// Its tournament has been counted and paid for already.
void startTournamentMatch();

/// How long the search for a duel's opponent seems to take this time.
float opponentSearchSeconds();

} // namespace solitaire::newgame
