#include "host/jvm/HeldRewards.h"

#include "host/common/AdEvents.h"

namespace solitaire::heldRewards {
namespace {

/// For the whole process: a reward outlives the run that could not pay it.
Handover<int>& held() {
    static Handover<int> rewards;
    return rewards;
}

} // namespace

void report(int amount) {
    held().add(amount);
    postToMainThread(pay);
}

void pay() {
    for (auto due = held().takeAll(); !due.empty(); due.pop_front()) {
        // A payment may close the screen that listened, and leave the stand-by to pay the rest.
        auto* payer = currentAdListener<AdMostRewardedAdListener>();
        if (!payer) {
            held().giveBack(std::move(due));
            return;
        }
        payer->rewardedOnReward(due.front());
    }
}

} // namespace solitaire::heldRewards
