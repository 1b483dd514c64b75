// A node of solid shapes with smooth edges. It also serves as the stencil of a clipping node.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class DrawNode : public Node {
public:
    enum class Corners { All, Top };

    void drawRect(Rect rect, Color color);
    void drawRoundedRect(Rect rect, float radius, Color color, Corners corners = Corners::All);
    void drawCircle(Vec2 center, float radius, Color color);
    /// The ends are round, so lines that meet leave no notch.
    void drawLine(Vec2 from, Vec2 to, float width, Color color);
    /// Forgets every shape, for a drawing that changes from frame to frame.
    void clear() { shapes_.clear(); }

    /// Whether a point of the node's own space lies in one of its shapes.
    bool shapesContain(Vec2 point) const;
    /// Draws the shapes with hard edges, as a stencil needs them.
    void drawSilhouette(Renderer& renderer) const;

protected:
    void draw(Renderer& renderer, Color tint) const override;

private:
    struct Shape {
        std::vector<Vec2> outline; ///< Convex and anticlockwise.
        Color color;
    };

    std::vector<Shape> shapes_;
};

} // namespace engine
