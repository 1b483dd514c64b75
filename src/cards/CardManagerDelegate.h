// What a board tells its owner. Reports come from inside the operation that causes them; from any of them the owner
// may stop the board, give up being its delegate or leave the scene, but not clear or destroy the board.
#pragma once

#include <cstddef>
#include <vector>

namespace solitaire {

struct Card;

enum class ClickKind {
    TopCard = 1, ///< A tap on the top card of the waste or a slot, or any drop.
    Other = 2,   ///< A tap on a card with others on it, or on a fountain.
};

class CardManagerDelegate {
public:
    /// The sprites of these piles must be put where the piles say.
    virtual void linesHasNewLayout(const std::vector<std::size_t>& changed) = 0;
    virtual void scoreChanged(int score) = 0;
    virtual void movesChanged(int moves) = 0;
    virtual void timesChanged(int seconds) = 0;
    /// The fountains are full.
    virtual void gameEnded() = 0;
    /// The card to tap; the stock's top entry means a press on the stock.
    virtual void hintAvailable(Card& card) = 0;
    virtual void noHint() = 0;

    virtual void gameHasNoSolution() {}
    /// After every card move and undo, except in a match.
    virtual void autocompleteAvailable(bool /*available*/) {}
    virtual void smartUndoAvailable() {}
    virtual void smartUndoStateChanged(const std::vector<int>& /*points*/) {}
    /// For an owner that offers the points to the player: the board itself never picks one.
    virtual void smartUndoSelected(int /*point*/) {}
    /// The waste is about to go back to the stock.
    virtual void allCardsMovedBack() {}
    /// The stock is about to be drawn from; `count` is 1 or 3, however many cards are left.
    virtual void distroCardMoved(int /*count*/) {}
    /// After a tap or a drop.
    virtual void cardClicked(ClickKind /*kind*/, bool /*accepted*/) {}

protected:
    ~CardManagerDelegate() = default;
};

} // namespace solitaire
