// The soft shadow that keeps light text readable on any picture.
#pragma once

#include "Typeface.h"

namespace assetbuilder {

/// The glyph over a shadow that falls so many pixels. The shadow is black, so tinting a label leaves it as it is.
Glyph withShadow(const Glyph& glyph, int drop);

} // namespace assetbuilder
