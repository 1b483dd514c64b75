// Looks for a deal that can be won by following the hints.
#pragma once

#include "cards/HandFinder.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace solitaire {

/// `drawMode` 1 turns one card of the stock at a time; any other value three.
class HandFinderManager final : private HandFinderDelegate {
public:
    /// Plays random seeds and returns the first that is won. Unless `untilFound`, it gives up after fourteen and
    /// returns a fifteenth, untested.
    static std::uint32_t findHand(int drawMode, bool untilFound);

    /// The deal order for a new game: that of `findHand(drawMode, false)`.
    static std::vector<int> findDealOrder(int drawMode);

private:
    void tryHand(std::uint32_t seed, int drawMode);
    void handAvailable(std::uint32_t seed) override { found_ = seed; }

    std::optional<std::uint32_t> found_;
};

} // namespace solitaire
