#include "screens/reward/DailyStreak.h"

#include "screens/counters.h"

namespace solitaire {
namespace {

constexpr std::string_view startKey = "FirstDayRewardTime";
constexpr std::string_view collectedKey = "ConsecutiveDayCount";

} // namespace

DailyStreak DailyStreak::load() {
    return {userDefaults().getInt(startKey), std::max(userDefaults().getInt(collectedKey), 0)};
}

void DailyStreak::save() const {
    // The count first: a new start with an old streak's count would hold the reward back for days.
    userDefaults().setInt(collectedKey, collected);
    userDefaults().setInt(startKey, start);
}

DailyStreak DailyStreak::afterCollecting() const {
    return {start, saturated(std::int64_t{collected} + 1)};
}

} // namespace solitaire
