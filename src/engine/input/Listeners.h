// What a node can ask to hear of the player's finger, wheel and keys.
#pragma once

#include "engine/base/Geometry.h"

#include <functional>

namespace engine {

/// Locations are in the scene's space.
struct Touch {
    Vec2 location;
    Vec2 previous;

    Vec2 delta() const { return location - previous; }
};

struct TouchListener {
    /// Returns whether it claims the touch, and so hears the rest of it.
    std::function<bool(const Touch&)> began{};
    std::function<void(const Touch&)> moved{};
    std::function<void(const Touch&)> ended{};
    std::function<void(const Touch&)> cancelled{};
    /// A claimed touch is not offered to the listeners behind.
    bool swallows = true;
    /// The wheel turned over the node; upwards is positive.
    std::function<void(float notches)> scrolled{};
    /// Keeps the wheel from whatever lies behind, as a popup must.
    bool modal = false;
};

using BackKeyListener = std::function<void()>;

} // namespace engine
