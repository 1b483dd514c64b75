/*
 * Builds the actions that change nodes over time, and the ones that combine other actions, from a
 * few private helpers. Each action is a closure that keeps its own progress; a step yields nothing
 * while it needs more time, and the unused seconds once it has finished. Sequences and repeats
 * pass those seconds on, so a long frame does not delay what follows. Moves to a target read their
 * start at the first step, while moveBy and rotateBy add small shares to the current value.
 */
#include "engine/actions/Actions.h"

#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using LeftOver = std::optional<float>;

/// Sixty frames of a sixtieth add up to a hair less than a second.
constexpr double timeTolerance = 1e-5;

/// Calls `apply(node, progress)` on every step, with a progress that ends on exactly 1.
template <class Apply>
Action timed(float duration, Apply apply) {
    // The sum is kept as a double because many small frames are added to it. A duration of zero
    // finishes on the first step and never reaches the division.
    return Action([duration, apply, elapsed = 0.0](Playback& playback, float seconds) mutable -> LeftOver {
        elapsed += seconds;
        if (elapsed + timeTolerance < duration) {
            apply(playback.node, static_cast<float>(elapsed / duration));
            return std::nullopt;
        }
        apply(playback.node, 1.0f);
        // With a duration of 0.5 and steps of 0.3, the first step shows progress 0.6 and the
        // second gives back 0.1. The lower bound covers an end reached just early through the
        // tolerance, and the upper one keeps a step from returning more than it was given.
        return std::clamp(static_cast<float>(elapsed - duration), 0.0f, seconds);
    });
}

/// As `timed`, with `apply(node, start, progress)` given what `read(node)` was at the first step.
template <class Read, class Apply>
Action timedFrom(float duration, Read read, Apply apply) {
    using Value = std::invoke_result_t<Read, const Node&>;
    // The start stays empty until the first step, so a move that comes second in a sequence starts
    // from where the first one left the node.
    return timed(duration, [read, apply, start = std::optional<Value>()](Node& node, float progress) mutable {
        if (!start)
            start = std::invoke(read, node);
        apply(node, *start, progress);
    });
}

/// As `timed`, with `apply(node, share)` given only the progress made since the last step.
template <class Apply>
Action stepwise(float duration, Apply apply) {
    return timed(duration, [apply, done = 0.0f](Node& node, float progress) mutable {
        // The exchange stores the new progress and yields the old one. Progress of 0.25, 0.6 and 1
        // gives shares of 0.25, 0.35 and 0.4, which add up to the whole, and changes made by other
        // actions in between are kept.
        apply(node, progress - std::exchange(done, progress));
    });
}

template <class Apply>
Action instant(Apply apply) {
    return Action([apply](Playback& playback, float seconds) -> LeftOver {
        apply(playback.node);
        // No time is used, so a sequence goes on to its next action within the same frame.
        return seconds;
    });
}

template <class Value>
Value mix(Value from, Value to, float progress) {
    // At the end the target itself is returned, since the float sum could miss it by a rounding
    // error.
    return progress == 1 ? to : from + (to - from) * progress;
}

int mixLevel(int from, int to, float progress) {
    // Rounds to the nearest level: halfway from 255 to 0 is 127.5, which becomes 128.
    return static_cast<int>(std::lround(mix(static_cast<float>(from), static_cast<float>(to), progress)));
}

} // namespace

Action moveTo(float seconds, Vec2 position) {
    return timedFrom(seconds, &Node::position,
                     [position](Node& node, Vec2 start, float t) { node.setPosition(mix(start, position, t)); });
}

Action moveBy(float seconds, Vec2 offset) {
    return moveBy3D(seconds, {offset.x, offset.y, 0});
}

Action moveBy3D(float seconds, Vec3 offset) {
    return stepwise(seconds,
                    [offset](Node& node, float share) { node.setPosition3D(node.position3D() + offset * share); });
}

Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return timedFrom(seconds, &Node::position, [=](Node& node, Vec2 start, float t) {
        // The four weights of a cubic Bézier curve always add up to 1: at t = 0.5 they are 0.125,
        // 0.375, 0.375 and 0.125. At t = 1 only the end point is left.
        const float u = 1 - t;
        node.setPosition(start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) +
                         end * (t * t * t));
    });
}

Action scaleTo(float seconds, Vec2 scale) {
    return timedFrom(seconds, &Node::scale,
                     [scale](Node& node, Vec2 start, float t) { node.setScale(mix(start, scale, t)); });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, Vec2{scale, scale});
}

Action scaleXTo(float seconds, float scaleX) {
    return timedFrom(seconds, &Node::scale, [scaleX](Node& node, Vec2 start, float t) {
        // The vertical scale is read anew on each step, so another action can change it at the
        // same time.
        node.setScale({mix(start.x, scaleX, t), node.scale().y});
    });
}

Action scaleBy(float seconds, float factor) {
    // The factor applies to the scale at the first step: 2 with a factor of 1.5 ends at 3.
    return timedFrom(seconds, &Node::scale,
                     [factor](Node& node, Vec2 start, float t) { node.setScale(start * mix(1.0f, factor, t)); });
}

Action rotateTo(float seconds, float degrees) {
    return timedFrom(seconds, &Node::rotation,
                     [degrees](Node& node, float start, float t) { node.setRotation(mix(start, degrees, t)); });
}

Action rotateBy(float seconds, float degrees) {
    return stepwise(seconds,
                    [degrees](Node& node, float share) { node.setRotation(node.rotation() + degrees * share); });
}

Action rotateTo3D(float seconds, Vec3 degrees) {
    return timedFrom(seconds, &Node::rotation3D,
                     [degrees](Node& node, Vec3 start, float t) { node.setRotation3D(mix(start, degrees, t)); });
}

Action fadeTo(float seconds, int opacity) {
    return timedFrom(seconds, &Node::opacity,
                     [opacity](Node& node, int start, float t) { node.setOpacity(mixLevel(start, opacity, t)); });
}

Action tintTo(float seconds, Color color) {
    return timedFrom(seconds, &Node::color, [color](Node& node, Color start, float t) {
        const auto channel = [t](int from, int to) { return static_cast<std::uint8_t>(mixLevel(from, to, t)); };
        node.setColor({channel(start.r, color.r), channel(start.g, color.g), channel(start.b, color.b)});
    });
}

Action delay(float seconds) {
    return timed(seconds, [](Node&, float) {});
}

Action call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](Node&) { callback(); });
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

Action animate(std::vector<std::string> frames, float secondsPerFrame) {
    // Taken before the frames are moved into the closure, because the order in which the arguments
    // below are evaluated is not fixed.
    const auto count = static_cast<float>(frames.size());
    return timed(count * secondsPerFrame, [count, frames = std::move(frames)](Node& node, float progress) {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        if (!sprite || frames.empty())
            return;
        // With 4 frames, progress 0.5 picks index 2. Progress 1 would pick index 4, past the end,
        // so the limit holds it on the last frame.
        const std::string& frame = frames[static_cast<std::size_t>(std::min(progress * count, count - 1))];
        if (sprite->imageName() != frame)
            sprite->showFrame(frame);
    });
}

Action sequence(std::vector<Action> actions) {
    return Action([actions = std::move(actions), next = std::size_t{0}](Playback& playback, float seconds) mutable {
        LeftOver left = seconds;
        // This tests whether a result is present, not whether it is above zero: an action that
        // ends with 0 seconds left still lets the next one start in this frame. An empty sequence
        // returns all its time.
        while (left && next < actions.size() && !playback.stopped) {
            left = actions[next].advance(playback, *left);
            next += left ? 1 : 0;
        }
        return left;
    });
}

Action spawn(std::vector<Action> actions) {
    return Action([running = std::move(actions)](Playback& playback, float seconds) mutable -> LeftOver {
        // The action that ends last decides what is left: parts of 0.1 and 0.3 in a step of 0.5
        // leave 0.4 and 0.2, so 0.2 is returned. Parts that ended in earlier steps are already
        // erased.
        float leastLeft = seconds;
        for (auto action = running.begin(); action != running.end() && !playback.stopped;) {
            const LeftOver left = action->advance(playback, seconds);
            leastLeft = std::min(leastLeft, left.value_or(0));
            action = left ? running.erase(action) : action + 1;
        }
        return running.empty() ? LeftOver(leastLeft) : std::nullopt;
    });
}

Action repeatForever(const Action& action) {
    // Two copies are held, one to run and one that is never stepped, from which each new round is
    // made. The action passed in should therefore not have run yet.
    return Action([round = action, fresh = action](Playback& playback, float seconds) mutable -> LeftOver {
        while (const LeftOver left = round.advance(playback, seconds)) {
            round = fresh;
            // A round that takes no time at all runs once a frame.
            if (playback.stopped || *left >= seconds)
                break;
            // The rest of the frame goes to the next round. A repeat of 1 second in a frame of 2.5
            // completes two rounds and takes 0.5 into the third.
            seconds = *left;
        }
        return std::nullopt;
    });
}

Action after(float seconds, std::function<void()> callback) {
    return sequence(delay(seconds), call(std::move(callback)));
}

Action every(float seconds, std::function<void()> callback) {
    // The wait comes before the callback, so the first call happens after the interval and not at
    // once. An interval of zero gives one call a frame.
    return repeatForever(after(seconds, std::move(callback)));
}

Action everyFrame(std::function<void(float)> callback) {
    return Action([callback = std::move(callback)](Playback&, float seconds) -> LeftOver {
        callback(seconds);
        // It never finishes by itself, so an action placed after it in a sequence is not reached;
        // it runs until it is stopped.
        return std::nullopt;
    });
}

} // namespace engine
