/*
 * Builds each shape out of arcs as a convex, anticlockwise outline and stores it with its colour.
 * Drawing passes the outlines on tinted and smooth, the stencil pass white and hard-edged. The
 * test for a point relies on the same convexity and direction.
 */
#include "engine/scene/DrawNode.h"

#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float degreesPerSegment = 7.5f;

/// Anticlockwise, with both ends; a point that repeats the one before is left out.
void addArc(std::vector<Vec2>& outline, Vec2 center, float radius, float fromDegrees, float sweep) {
    // A quarter turn of 90 degrees gives 12 segments and 13 points.
    const int segments = static_cast<int>(sweep / degreesPerSegment);
    for (int i = 0; i <= segments; ++i) {
        const float angle = (fromDegrees + static_cast<float>(i) * degreesPerSegment) / degreesPerRadian;
        const Vec2 point = center + Vec2{std::cos(angle), std::sin(angle)} * radius;
        // The front is checked too, so that the last arc does not close the loop with a double
        // point. At radius 0 the 13 points of an arc fall together and one stays, which makes a
        // plain corner.
        const auto isAt = [point](Vec2 other) { return (point - other).length() < 1e-3f; };
        if (outline.empty() || !(isAt(outline.back()) || isAt(outline.front())))
            outline.push_back(point);
    }
}

bool encloses(const std::vector<Vec2>& outline, Vec2 point) {
    Vec2 from = outline.back();
    for (const Vec2 to : outline) {
        // Edge (0, 0) to (10, 0) and point (5, 2) compare 20 with 0: on the left, so inside. A
        // point on the edge counts as inside.
        const bool onTheLeft = (to.x - from.x) * (point.y - from.y) >= (to.y - from.y) * (point.x - from.x);
        if (!onTheLeft)
            return false;
        from = to;
    }
    return outline.size() > 2;
}

} // namespace

void DrawNode::drawRect(Rect rect, Color color) {
    drawRoundedRect(rect, 0, color);
}

void DrawNode::drawRoundedRect(Rect rect, float radius, Color color, Corners corners) {
    // Opposite arcs must not overlap: radius 20 in a box 30 wide becomes 15.
    const float top = std::min({radius, rect.width / 2, rect.height / 2});
    const float bottom = corners == Corners::All ? top : 0;
    std::vector<Vec2> outline;
    addArc(outline, rect.at(1, 1) + Vec2{-top, -top}, top, 0, 90);
    addArc(outline, rect.at(0, 1) + Vec2{top, -top}, top, 90, 90);
    addArc(outline, rect.at(0, 0) + Vec2{bottom, bottom}, bottom, 180, 90);
    addArc(outline, rect.at(1, 0) + Vec2{-bottom, bottom}, bottom, 270, 90);
    shapes_.push_back({std::move(outline), color});
}

void DrawNode::drawCircle(Vec2 center, float radius, Color color) {
    // Corners of half the side leave no straight edge, so the four arcs meet as a circle.
    drawRoundedRect({center.x - radius, center.y - radius, 2 * radius, 2 * radius}, radius, color);
}

void DrawNode::drawLine(Vec2 from, Vec2 to, float width, Color color) {
    const float heading = std::atan2(to.y - from.y, to.x - from.x) * degreesPerRadian;
    std::vector<Vec2> outline;
    // For heading 0 this cap sweeps from -90 to 90 degrees and the next from 90 to 270. The long
    // sides arise between the caps, and a line of no length becomes a dot.
    addArc(outline, to, width / 2, heading - 90, 180);
    addArc(outline, from, width / 2, heading + 90, 180);
    shapes_.push_back({std::move(outline), color});
}

bool DrawNode::shapesContain(Vec2 point) const {
    return std::ranges::any_of(shapes_, [point](const Shape& shape) { return encloses(shape.outline, point); });
}

void DrawNode::drawSilhouette(Renderer& renderer) const {
    for (const Shape& shape : shapes_)
        renderer.fillConvex(shape.outline, white, Renderer::Edge::Hard);
}

void DrawNode::draw(Renderer& renderer, Color tint) const {
    for (const Shape& shape : shapes_)
        renderer.fillConvex(shape.outline, shape.color * tint, Renderer::Edge::Smooth);
}

} // namespace engine
