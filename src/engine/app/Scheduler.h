// Per-frame work of things that are not nodes. Nodes use the actions `everyFrame` and `every`.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Scheduler {
public:
    using Update = std::function<void(float seconds)>;
    /// The update runs for as long as this is held. It may be reset from inside the update.
    using Subscription = std::shared_ptr<const void>;

    /// Updates run in the order of subscribing, before the actions, from the next frame on.
    [[nodiscard]] Subscription everyFrame(Update update);
    void step(float seconds);

private:
    std::vector<std::weak_ptr<Update>> updates_;
};

Scheduler& scheduler();

} // namespace engine
