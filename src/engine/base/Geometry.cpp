/*
 * Works out lengths and grown rectangles.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Vec2::length() const {
    return std::sqrt(x * x + y * y);
}

Rect Rect::including(Vec2 point) const {
    const float left = std::min(x, point.x);
    const float bottom = std::min(y, point.y);
    // From 2 to 5 across, a point at 7 gives width 7 - 2 = 5.
    return {left, bottom, std::max(right(), point.x) - left, std::max(top(), point.y) - bottom};
}

} // namespace engine
