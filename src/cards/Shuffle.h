// Deal orders: the 52 card ids in the order in which they are dealt.
#pragma once

#include <cstdint>
#include <vector>

namespace solitaire {

/// The order of a seed, the same on every platform. Only the seed's low 32 bits count.
std::vector<int> dealOrder(std::uint64_t seed);

/// A seed taken from the wall clock.
std::uint32_t clockSeed();

/// Whether it holds each card id once.
bool isDealOrder(const std::vector<int>& order);

} // namespace solitaire
