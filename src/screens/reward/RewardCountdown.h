// The strip near the top of the menu that counts down to the next daily reward, over a bar that fills as the day
// passes.
#pragma once

#include "engine/scene/ProgressBar.h"
#include "ui/TarqBaseLayer.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace solitaire {

class RewardCountdown {
public:
    /// `ranOut` is called once the strip has gone.
    RewardCountdown(TarqBaseLayer& menu, std::function<void()> ranOut) : menu_(menu), ranOut_(std::move(ranOut)) {}

    /// Takes the place of a countdown that is running.
    void start(std::int64_t minutes);

private:
    void addStrip();
    void removeStrip();
    void updateTimeLeftText();
    void showTimeLeftForReward();

    TarqBaseLayer& menu_;
    std::function<void()> ranOut_;
    std::int64_t rewardTimeLeft_ = 0; ///< In seconds.
    std::vector<Node*> strip_;
    Label* label_ = nullptr;
    ProgressBar* bar_ = nullptr;
};

} // namespace solitaire
