// The Mersenne twister that the whole program shares. It is seeded from the system; tests can fix it.
#pragma once

#include <cstdint>

namespace engine {

void seedRandom(std::uint32_t seed);

/// Uniform, with both bounds included.
int randomInt(int low, int high);
/// Uniform in [low, high).
float randomReal(float low = 0, float high = 1);

inline bool randomBool() {
    return randomInt(0, 1) == 1;
}

} // namespace engine
