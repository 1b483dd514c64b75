/*
 * Keeps its fill as the node's own colour and opacity, so the tint given to `draw` already
 * contains it.
 */
#include "engine/scene/LayerColor.h"

#include "engine/render/Renderer.h"

namespace engine {

LayerColor::LayerColor(Color color) {
    setFill(color);
}

LayerColor::LayerColor(Color color, Rect frame) : LayerColor(color) {
    setFrame(frame);
}

void LayerColor::setFill(Color color) {
    setColor(color);
    setOpacity(color.a);
}

void LayerColor::draw(Renderer& renderer, Color tint) const {
    renderer.fillRect(Rect::of(contentSize()), tint);
}

} // namespace engine
