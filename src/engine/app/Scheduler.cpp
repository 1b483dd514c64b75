/*
 * Holds updates by weak pointer only, so letting go of a subscription ends its update.
 */
#include "engine/app/Scheduler.h"

namespace engine {

Scheduler::Subscription Scheduler::everyFrame(Update update) {
    auto subscription = std::make_shared<Update>(std::move(update));
    updates_.push_back(subscription);
    return subscription;
}

void Scheduler::step(float seconds) {
    // Counted first, so that updates added during the loop wait for the next step.
    const std::size_t subscribedBefore = updates_.size();
    for (std::size_t i = 0; i < subscribedBefore; ++i)
        if (const auto update = updates_[i].lock())
            (*update)(seconds);
    std::erase_if(updates_, [](const auto& update) { return update.expired(); });
}

} // namespace engine
