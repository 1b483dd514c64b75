#include "cards/HandFinderManager.h"

#include "cards/HandFinder.h"
#include "cards/Shuffle.h"
#include "engine/base/Random.h"

#include <limits>

namespace solitaire {
namespace {

constexpr int mostSeedsPlayed = 14;

std::uint32_t randomSeed() {
    return static_cast<std::uint32_t>(engine::randomInt(0, std::numeric_limits<std::int32_t>::max()));
}

} // namespace

std::uint32_t HandFinderManager::findHand(int drawMode, bool untilFound) {
    for (int played = 0; untilFound || played < mostSeedsPlayed; ++played)
        if (const std::uint32_t seed = randomSeed(); HandFinder(seed, drawMode).play())
            return seed;
    return randomSeed();
}

std::vector<int> HandFinderManager::findDealOrder(int drawMode) {
    return dealOrder(findHand(drawMode, false));
}

} // namespace solitaire
