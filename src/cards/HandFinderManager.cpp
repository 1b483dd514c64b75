/*
 * Searches by trial: random seeds are played one by one, each by a new `HandFinder`, until a win
 * reports its seed through `handAvailable` and so ends the loop.
 */
#include "cards/HandFinderManager.h"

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
    HandFinderManager search;
    for (int played = 0; !search.found_ && (untilFound || played < mostSeedsPlayed); ++played)
        search.tryHand(randomSeed(), drawMode);
    return search.found_ ? *search.found_ : randomSeed();
}

void HandFinderManager::tryHand(std::uint32_t seed, int drawMode) {
    HandFinder finder(seed, drawMode);
    // Must be set before `play`, since a win is reported from inside it and only once.
    finder.delegate = this;
    finder.play();
}

std::vector<int> HandFinderManager::findDealOrder(int drawMode) {
    return dealOrder(findHand(drawMode, false));
}

} // namespace solitaire
