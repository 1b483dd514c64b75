// Counting and reckoning with stored numbers, which may hold anything, without overflow.
#pragma once

#include "engine/io/UserDefaults.h"
#include "services/Prelude.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace solitaire {

/// The nearest number that an int holds.
constexpr int saturated(std::int64_t number) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(number, Limits::min(), Limits::max()));
}

/// A stored index into a list of this length, or 0 if it lies outside.
constexpr int indexOrFirst(int stored, std::ptrdiff_t count) {
    return stored >= 0 && stored < count ? stored : 0;
}

/// Adds to a user default and returns its new value.
inline int addToCounter(std::string_view key, int amount = 1) {
    const int count = saturated(std::int64_t{userDefaults().getInt(key)} + amount);
    userDefaults().setInt(key, count);
    return count;
}

} // namespace solitaire
