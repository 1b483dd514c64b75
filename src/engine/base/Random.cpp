/*
 * Draws every number from one shared generator, seeded on first use.
 */
#include "engine/base/Random.h"

#include <random>

namespace engine {
namespace {

std::mt19937& generator() {
    static std::mt19937 twister{std::random_device{}()};
    return twister;
}

} // namespace

void seedRandom(std::uint32_t seed) {
    generator().seed(seed);
}

// Needs low to be no greater than high.
int randomInt(int low, int high) {
    return std::uniform_int_distribution(low, high)(generator());
}

float randomReal(float low, float high) {
    // From 2 to 4, a draw of 0.25 gives 2.5.
    return low + (high - low) * std::uniform_real_distribution<float>()(generator());
}

} // namespace engine
