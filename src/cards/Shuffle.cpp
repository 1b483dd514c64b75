#include "cards/Shuffle.h"

#include "cards/CardObject.h"
#include "engine/app/Device.h"

#include <algorithm>
#include <numeric>
#include <random>

namespace solitaire {
namespace {

using Generator = std::minstd_rand0;

/// Uniform in [0, outcomes). Spelled out because the standard's distributions and its shuffle differ between
/// libraries, while a seed must give the same deal everywhere.
std::size_t uniformBelow(Generator& generator, std::size_t outcomes) {
    const std::size_t scaling = (Generator::max() - Generator::min()) / outcomes;
    std::size_t drawn = 0;
    do {
        drawn = generator() - Generator::min();
    } while (drawn >= outcomes * scaling);
    return drawn / scaling;
}

std::vector<int> ascendingIds() {
    std::vector<int> ids(cardsInDeck);
    std::iota(ids.begin(), ids.end(), 1);
    return ids;
}

} // namespace

std::vector<int> dealOrder(std::uint64_t seed) {
    Generator generator(static_cast<std::uint32_t>(seed));
    std::vector<int> order = ascendingIds();
    for (std::size_t i = 1; i < order.size(); ++i)
        std::swap(order[i], order[uniformBelow(generator, i + 1)]);
    return order;
}

std::uint32_t clockSeed() {
    return static_cast<std::uint32_t>(engine::device().timeSinceEpoch().count());
}

bool isDealOrder(const std::vector<int>& order) {
    return std::ranges::is_permutation(order, ascendingIds());
}

} // namespace solitaire
