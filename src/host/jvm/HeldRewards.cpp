#include "host/jvm/HeldRewards.h"

#include "host/common/AdEvents.h"

#include <deque>
#include <mutex>
#include <utility>

namespace solitaire::heldRewards {
namespace {

using Amounts = std::deque<int>;

/// For the whole process: a reward outlives the run that could not pay it.
struct Held {
    std::mutex mutex;
    Amounts amounts;
};

Held& held() {
    static Held rewards;
    return rewards;
}

Amounts takeAll() {
    const std::scoped_lock lock(held().mutex);
    return std::exchange(held().amounts, {});
}

/// Ahead of those reported meanwhile.
void giveBack(const Amounts& unpaid) {
    const std::scoped_lock lock(held().mutex);
    held().amounts.insert(held().amounts.begin(), unpaid.begin(), unpaid.end());
}

} // namespace

void report(int amount) {
    {
        const std::scoped_lock lock(held().mutex);
        held().amounts.push_back(amount);
    }
    postToMainThread(pay);
}

void pay() {
    for (Amounts due = takeAll(); !due.empty(); due.pop_front()) {
        // A payment may close the screen that listened, and leave the stand-by to pay the rest.
        auto* payer = currentAdListener<AdMostRewardedAdListener>();
        if (!payer) {
            giveBack(due);
            return;
        }
        payer->rewardedOnReward(due.front());
    }
}

} // namespace solitaire::heldRewards
