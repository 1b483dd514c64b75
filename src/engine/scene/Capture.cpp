/*
 * Takes both pictures through the director: one drawn from a node, one read from the frame.
 */
#include "engine/scene/Capture.h"

#include "engine/app/Director.h"
#include "engine/render/Renderer.h"

namespace engine {

Image captureNode(const Node& node) {
    return director().renderer().capture(node);
}

Image captureWindow() {
    return Gpu::readPixels(director().frameSize());
}

} // namespace engine
