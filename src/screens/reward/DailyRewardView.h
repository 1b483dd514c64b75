// The popup that pays the daily reward. Only its button closes it.
#pragma once

#include "engine/scene/DrawNode.h"
#include "screens/reward/DailyStreak.h"
#include "ui/BaseComponent.h"
#include "ui/TarqButton.h"

#include <array>

namespace solitaire {

class DailyRewardView final : public BaseComponent {
public:
    /// The server's time in minutes, at which a reward must be due. A streak that has been broken starts again.
    void initOptions(int now);

private:
    void addRow(int day);
    void checkReward(int now);
    void collectReward(TarqButton& button);

    std::array<Label*, rewardDayCount> dayLabels_{}; ///< Of each day's amount.
    DrawNode* rowGrounds_ = nullptr;
};

} // namespace solitaire
