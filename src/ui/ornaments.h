// The pair of laurels that sets a caption off.
#pragma once

#include "engine/scene/Node.h"
#include "services/Prelude.h"

namespace solitaire {

/// One of this size on either side of the caption, which is their sibling and has its final size.
void addOrnaments(Node& parent, const Node& caption, Size size);

} // namespace solitaire
