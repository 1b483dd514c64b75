/*
 * Draws its children between pushing and popping its stencil, and tests touches against the same
 * shapes in local space.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

void ClippingNode::drawWithChildren(Renderer& renderer, Color tint) const {
    renderer.pushClip(stencil_);
    Node::drawWithChildren(renderer, tint);
    renderer.popClip(stencil_);
}

bool ClippingNode::letsThrough(Vec2 world) const {
    return stencil_.shapesContain(toLocal(world));
}

} // namespace engine
