// Placing and sizing a node in one call.
#pragma once

#include "engine/scene/Node.h"
#include "services/Prelude.h"

namespace solitaire::nodeutils {

/// Scales the node, across and up separately, so that its content shows at this size.
void set_size(Node& node, Size size);
/// Scale the node evenly so that it shows this wide, or this high.
void set_width(Node& node, float width);
void set_height(Node& node, float height);

/// Either scales the node to the size or makes that its content size.
void set_bounds(Node& node, Vec2 anchor, Vec2 position, Size size, bool scaleToSize);

} // namespace solitaire::nodeutils
