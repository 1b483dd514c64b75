/*
 * Makes deal orders by shuffling the ascending ids with a seeded generator, and checks an order
 * against those same ids.
 */
#include "cards/Shuffle.h"

#include "cards/CardObject.h"
#include "engine/app/Device.h"

#include <algorithm>
#include <numeric>

namespace solitaire {
namespace {

std::vector<int> ascendingIds() {
    std::vector<int> ids(cardsInDeck);
    std::iota(ids.begin(), ids.end(), 1);
    return ids;
}

} // namespace

std::size_t utilsearch::uniformBelow(std::minstd_rand0& generator, std::size_t outcomes) {
    using Generator = std::minstd_rand0;
    // With 52 outcomes each result gets 41297762 draws, and the 22 draws from 2147483624 up are
    // thrown again, since dividing them would give a result outside the range. The number of
    // outcomes must not be zero.
    const std::size_t scaling = (Generator::max() - Generator::min()) / outcomes;
    std::size_t drawn = 0;
    do {
        drawn = generator() - Generator::min();
    } while (drawn >= outcomes * scaling);
    return drawn / scaling;
}

std::vector<int> dealOrder(std::uint64_t seed) {
    std::vector<int> order = ascendingIds();
    utilsearch::randomize(order, seed);
    return order;
}

std::uint32_t clockSeed() {
    return static_cast<std::uint32_t>(engine::device().timeSinceEpoch().count());
}

bool isDealOrder(const std::vector<int>& order) {
    return std::ranges::is_permutation(order, ascendingIds());
}

} // namespace solitaire
