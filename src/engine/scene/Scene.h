// The root of what the director shows, seen through a perspective camera.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    Scene();

    /// Its position is how far it has moved from where the plane z = 0 maps one to one.
    Node& camera() const { return camera_; }

private:
    Node& camera_;
};

} // namespace engine
