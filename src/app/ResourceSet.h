// The design size and the art resolution that suit a window.
#pragma once

#include "engine/base/Geometry.h"
#include "services/Prelude.h"

#include <string_view>

namespace solitaire {

struct ResourceSet {
    Size size; ///< Of the screen, in pixels, that the art was made for.
    std::string_view directory;
};

/// 540 x 960 points, made wider or taller to the frame's aspect so that nothing is cropped.
Size designSizeFor(PixelSize frame);
/// The smallest set that need not be enlarged, or else the largest.
ResourceSet resourceSetFor(PixelSize frame);

} // namespace solitaire
