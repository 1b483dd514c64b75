// The mapping from a node's own space into its parent's, or into the scene's.
#pragma once

#include "engine/base/Geometry.h"

#include <glm/mat4x4.hpp>

namespace engine {

struct Transform {
    glm::mat4 matrix{1};

    friend Transform operator*(const Transform& outer, const Transform& inner) { return {outer.matrix * inner.matrix}; }

    Vec3 apply3D(Vec2 point) const {
        const glm::vec4 mapped = matrix[0] * point.x + matrix[1] * point.y + matrix[3];
        return {mapped.x, mapped.y, mapped.z};
    }

    Vec2 apply(Vec2 point) const {
        const Vec3 mapped = apply3D(point);
        return {mapped.x, mapped.y};
    }

    /// The smallest upright rectangle around the mapped one.
    Rect apply(Rect rect) const;
    /// Far outside everything when the mapping has no area.
    Vec2 invert(Vec2 point) const;
    /// Only moves and stretches within the plane z = 0, without turning or mirroring.
    bool isUpright() const;
};

} // namespace engine
