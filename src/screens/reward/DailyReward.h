// What a menu shows of the daily reward: at most one countdown and one popup, however many answers the time server
// sends.
#pragma once

#include "screens/reward/DailyStreak.h"
#include "screens/reward/RewardCountdown.h"

namespace solitaire {

class DailyReward {
public:
    /// `checkAgain` is called when a countdown has run out.
    DailyReward(TarqBaseLayer& menu, std::function<void()> checkAgain)
        : menu_(menu), countdown_(menu, std::move(checkAgain)) {}

    /// Offers the reward if it is due at this time of the server, and counts down to the next.
    void show(DailyStreak streak, int now);
    void showTimeLeftForReward(std::int64_t minutes) { countdown_.start(minutes); }

private:
    TarqBaseLayer& menu_;
    RewardCountdown countdown_;
    std::weak_ptr<Node> popup_;
};

} // namespace solitaire
