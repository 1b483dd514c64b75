/*
 * Starts at the visible size, placed by its corner while scaling and turning about its middle.
 */
#include "engine/scene/Layer.h"

#include "engine/app/Director.h"

namespace engine {

Layer::Layer() {
    positionByCorner();
    setAnchor(anchor::middle);
    Node::setContentSize(visibleSize());
}

void Layer::setFrame(Rect frame) {
    setPosition(frame.origin());
    setContentSize(frame.size());
}

} // namespace engine
