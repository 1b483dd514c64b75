// One entry of a board's history: a card move, a draw from the stock or a recycle of the waste.
#pragma once

#include "cards/Piles.h"

namespace solitaire {

struct Move {
    /// Where the first moved card lay. The index is 0 for a draw and a recycle.
    Place from;
    std::size_t to = 0;
    /// The number of cards moved; 1 for a recycle.
    std::size_t count = 1;
    /// Whether the move opened the card that it uncovered.
    bool lastObjectState = false;

    friend constexpr bool operator==(const Move&, const Move&) = default;

    constexpr bool isDraw() const { return from.pile == piles::stock && to == piles::waste; }
    constexpr bool isRecycle() const { return from.pile == piles::waste && to == piles::stock; }
};

} // namespace solitaire
