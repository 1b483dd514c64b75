// The arithmetic of the daily reward. A streak is a row of windows of one day each, on the time server's clock; each
// pays once, and one that is missed ends the streak. Times are minutes since the Unix epoch.
#pragma once

#include <algorithm>
#include <cstdint>

namespace solitaire {

constexpr std::int64_t secondsPerMinute = 60;
constexpr std::int64_t minutesPerDay = 1440;

/// The reward grows for this many days, which count from 0.
constexpr int rewardDayCount = 5;

constexpr int rewardForDay(int day) {
    return 100 * (day + 1);
}

struct DailyStreak {
    int start = 0;     ///< 0 until the time server has answered once.
    int collected = 0; ///< Never negative.

    static DailyStreak load();
    void save() const;

    constexpr bool hasBegun() const { return start != 0; }
    constexpr int day() const { return std::min(collected, rewardDayCount - 1); }

    constexpr std::int64_t opensAt() const { return start + minutesPerDay * collected; }
    constexpr bool isDue(int now) const { return hasBegun() && now >= opensAt(); }
    constexpr bool isBroken(int now) const { return !hasBegun() || now >= opensAt() + minutesPerDay; }

    /// What the countdown shows while nothing is due: at the first contact, a full day.
    constexpr std::int64_t minutesToWait(int now) const {
        return std::int64_t{hasBegun() ? start : now} + minutesPerDay * std::max(collected, 1) - now;
    }

    constexpr DailyStreak beginningAt(int now) const { return {now, collected}; }
    DailyStreak afterCollecting() const;
};

} // namespace solitaire
