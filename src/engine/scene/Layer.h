// A container of the window's size, whose position is always its bottom-left corner. The anchor is only its pivot.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
public:
    Layer();

    /// Position and content size in one.
    void setFrame(Rect frame);
};

} // namespace engine
