// What sets a caption or a panel off.
#pragma once

#include "engine/scene/Node.h"
#include "services/Prelude.h"

namespace solitaire {

/// One of this size on either side of the caption, which is their sibling and has its final size.
void addOrnaments(Node& parent, const Node& caption, Size size);

/// A gold edge for an opaque panel of this size at the parent's origin, which must be drawn after it.
void addPanelRim(Node& parent, Size size, float cornerRadius, int zOrder = 0);
/// A finer one, behind the whole of an opaque control.
Node& addControlRim(Node& control, float cornerRadius = 0);
/// Darkens a panel of one colour towards its edges.
void addPanelShade(Node& panel);

} // namespace solitaire
