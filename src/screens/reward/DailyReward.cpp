#include "screens/reward/DailyReward.h"

#include "screens/reward/DailyRewardView.h"

namespace solitaire {

void DailyReward::show(DailyStreak streak, int now) {
    if (!streak.isDue(now)) {
        showTimeLeftForReward(streak.minutesToWait(now));
        return;
    }
    // A popup that is still open gives way, as its day may have passed.
    if (const auto open = popup_.lock())
        open->removeFromParent();
    auto& popup = addPopup<DailyRewardView>(menu_, Size{0.8f, 1} * menu_.contentRect.width);
    popup.initOptions(now);
    popup_ = popup.weak_from_this();
    showTimeLeftForReward(minutesPerDay);
}

} // namespace solitaire
