// Where everything on the table lies: pure arithmetic on the table's size and the player's hand.
#pragma once

#include "engine/base/Geometry.h"
#include "services/Prelude.h"

#include <cstddef>
#include <vector>

namespace solitaire {

/// Where an entry of a pile rests, and how long it takes to slide there.
struct CardSpot {
    Vec2 position;
    int zOrder = 0;
    float seconds = 0;
};

struct TableGeometry {
    Size table;
    bool leftHanded = false;

    Size cardSize() const;
    /// The step from one column of piles to the next.
    float columnUnit() const;

    /// The centre of the pile's placeholder.
    Vec2 baseOf(std::size_t pile) const;
    Rect stockBox() const;
    /// The spot of each entry from the placeholder up. Both counts include the placeholder, which is closed.
    std::vector<CardSpot> spotsOf(std::size_t pile, std::size_t entries, std::size_t closedEntries) const;
};

} // namespace solitaire
