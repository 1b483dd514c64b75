// The ways on from a table: to the menu or the bracket, or to another table of the same mode. Each replaces the table.
#pragma once

#include "engine/scene/Node.h"
#include "table/GameState.h"

namespace solitaire {

class NextGame {
public:
    NextGame(Node& table, const GameState& state) : table_(table), state_(state) {}

    /// Gives a running tournament up.
    void toMenu();
    void toBracket();
    /// Only a classic game can be replayed; any other leaves for the menu.
    void sameDeal(const std::vector<int>& order);
    /// A duel and a Winning Deal take a while, under the busy overlay.
    void newDeal();

private:
    void findOpponent();
    /// False, and the table has left for the menu, without a connection.
    bool fetchWinningDeal();

    Node& table_;
    const GameState& state_;
};

} // namespace solitaire
