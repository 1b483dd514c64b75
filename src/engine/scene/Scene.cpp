/*
 * Gives the root the visible size and a camera node as child.
 */
#include "engine/scene/Scene.h"

#include "engine/app/Director.h"

namespace engine {

Scene::Scene() : camera_(add<Node>()) {
    Node::setContentSize(visibleSize());
}

} // namespace engine
