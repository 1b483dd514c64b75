// Shows a board's cards on the table: it deals them in, and slides them to wherever the piles say they lie.
#pragma once

#include "cards/CardManager.h"
#include "table/TableGeometry.h"

namespace solitaire {

class PileLayout {
public:
    PileLayout(Node& table, const CardManager& board) : table_(table), board_(board) {}

    /// For the hand that the player prefers now.
    TableGeometry geometry() const;

    /// The stock flies in and the slots appear one after another.
    void dealIn();
    /// All cards of a resumed game fly to their places from one heap.
    void spreadOut();

    void layOut(std::size_t pile);
    void layOutAll();
    /// Stops hiding the fountains' buried cards, for when cards arrive faster than they land.
    void keepFountainsVisible() { fountainsVisible_ = true; }
    /// Follows a change of deck.
    void changeDeckImages();

private:
    std::vector<CardSpot> spotsOf(std::size_t pile) const;
    std::size_t visibleEntriesOf(std::size_t pile) const;
    void addCard(const Card& card, Vec2 position, int zOrder);
    void dealCard(Place place, const CardSpot& spot);
    void logWhenAtRest();

    Node& table_;
    const CardManager& board_;
    bool fountainsVisible_ = false;
};

} // namespace solitaire
