/*
 * Maps rectangles forward and points back through the matrix, and tests whether it keeps
 * rectangles upright.
 */
#include "engine/scene/Transform.h"

#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

#include <limits>

namespace engine {

Rect Transform::apply(Rect rect) const {
    const Vec2 first = apply(rect.origin());
    // After a turn any corner may be the outermost, so all four are mapped.
    return Rect{first.x, first.y, 0, 0}
        .including(apply(rect.at(1, 0)))
        .including(apply(rect.at(0, 1)))
        .including(apply(rect.at(1, 1)));
}

Vec2 Transform::invert(Vec2 point) const {
    const glm::mat2 linear(matrix);
    if (glm::determinant(linear) == 0)
        return {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    // The 2x2 part leaves out the shift, so that is taken off before the inverse.
    const glm::vec2 local = glm::inverse(linear) * (glm::vec2(point.x, point.y) - glm::vec2(matrix[3]));
    return {local.x, local.y};
}

bool Transform::isUpright() const {
    // A quarter turn fails because it leaves zeros on the diagonal.
    return matrix[0].x > 0 && matrix[1].y > 0 && matrix[0].y == 0 && matrix[1].x == 0 && matrix[0].z == 0 &&
           matrix[1].z == 0 && matrix[3].z == 0;
}

} // namespace engine
