// Deal orders: the 52 card ids in the order in which they are dealt.
#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace solitaire {

namespace utilsearch {

/// Uniform in [0, outcomes). Spelled out because the standard's distributions and its shuffle differ between
/// libraries, while a seed must give the same deal everywhere.
std::size_t uniformBelow(std::minstd_rand0& generator, std::size_t outcomes);

/// The one shuffle. Only the seed's low 32 bits count.
template <class Sequence>
void randomize(Sequence& order, std::uint64_t seed) {
    std::minstd_rand0 generator(static_cast<std::uint32_t>(seed));
    for (std::size_t i = 1; i < order.size(); ++i)
        std::swap(order[i], order[uniformBelow(generator, i + 1)]);
}

} // namespace utilsearch

/// The ids 1 to 52, shuffled by the seed.
std::vector<int> dealOrder(std::uint64_t seed);

/// A seed taken from the wall clock.
std::uint32_t clockSeed();

/// Whether it holds each card id once.
bool isDealOrder(const std::vector<int>& order);

} // namespace solitaire
