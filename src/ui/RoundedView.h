// A rounded rectangle of one colour, which clips its children to its shape.
#pragma once

#include "engine/scene/ClippingNode.h"
#include "services/Prelude.h"

namespace solitaire {

class RoundedView : public ClippingNode {
public:
    RoundedView(float radius, Size size, Color color);
};

} // namespace solitaire
