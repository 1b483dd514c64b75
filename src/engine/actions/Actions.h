// The vocabulary of animation. Durations come first, in seconds; a duration of 0 acts at once. Start values are
// read at an action's first step. The "by" moves and turns add up with whatever else moves the node.
#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <string>
#include <vector>

namespace engine {

Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 offset);
Action moveBy3D(float seconds, Vec3 offset);
/// A cubic curve from where the node is; all points are in its parent's space.
Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);

Action scaleTo(float seconds, Vec2 scale);
Action scaleTo(float seconds, float scale);
Action scaleXTo(float seconds, float scaleX);
Action scaleBy(float seconds, float factor);

Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
Action rotateTo3D(float seconds, Vec3 degrees);

/// Opacity runs from 0 to 255.
Action fadeTo(float seconds, int opacity);
Action tintTo(float seconds, Color color);

Action delay(float seconds);
Action call(std::function<void()> callback);
Action show();
Action hide();
Action removeSelf();

/// Shows the frames on a sprite, one after another.
Action animate(std::vector<std::string> frames, float secondsPerFrame);

/// One after another; time left over by one goes to the next.
Action sequence(std::vector<Action> actions);
/// Together, stepped in the order given, until the longest ends.
Action spawn(std::vector<Action> actions);
Action repeatForever(const Action& action);

template <class... More>
Action sequence(Action first, Action second, More... more) {
    return sequence(std::vector{std::move(first), std::move(second), std::move(more)...});
}

template <class... More>
Action spawn(Action first, Action second, More... more) {
    return spawn(std::vector{std::move(first), std::move(second), std::move(more)...});
}

/// Timers: once after a delay, at an interval, and on every frame. Run them with a tag to stop them.
Action after(float seconds, std::function<void()> callback);
Action every(float seconds, std::function<void()> callback);
Action everyFrame(std::function<void(float seconds)> callback);

} // namespace engine
