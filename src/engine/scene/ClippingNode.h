// Shows its children, and lets touches reach them, only inside the shapes of its stencil. Clipping nests.
#pragma once

#include "engine/scene/DrawNode.h"

namespace engine {

class ClippingNode : public Node {
public:
    /// The shapes are in the clipping node's own space; their colours do not matter.
    DrawNode& stencil() { return stencil_; }

protected:
    void drawWithChildren(Renderer& renderer, Color tint) const override;
    bool letsThrough(Vec2 world) const override;

private:
    DrawNode stencil_;
};

} // namespace engine
