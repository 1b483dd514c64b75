// Something that happens to a node over time. An action is a value: a copy of one that has not run starts afresh.
#pragma once

#include <functional>
#include <optional>
#include <utility>

namespace engine {

class Node;

/// One run of an action on a node.
struct Playback {
    Node& node;
    /// A callback may stop the very action that it is a step of.
    bool stopped = false;
};

class Action {
public:
    /// Advances by some seconds. Once finished, it returns the seconds that it did not need.
    using Step = std::function<std::optional<float>(Playback&, float seconds)>;

    explicit Action(Step step) : step_(std::move(step)) {}

    std::optional<float> advance(Playback& playback, float seconds) { return step_(playback, seconds); }

private:
    Step step_;
};

} // namespace engine
