// The design size and the art resolution that suit a window, and the shapes of window that the screens lay out in.
#pragma once

#include "engine/base/Geometry.h"
#include "services/Prelude.h"

#include <string_view>

namespace solitaire {

struct ResourceSet {
    Size size; ///< Of the screen, in pixels, that the art was made for.
    std::string_view directory;
};

/// A frame's width to its height.
struct Aspect {
    int width;
    int height;
};

/// From a tall phone's 9:20 to 3:5, a little wider than the 9:16 that the art was drawn for. Taller, the spring
/// picture stops short of the top of the screen. Wider, the longest column that a deal can build runs under the
/// table's buttons; the menu loses its online row in landscape.
inline constexpr Aspect tallestFrame{9, 20};
inline constexpr Aspect widestFrame{3, 5};

/// Whether every screen lays out in the frame.
bool laysOut(PixelSize frame);

/// 540 x 960 points, made wider or taller to the frame's aspect so that nothing is cropped.
Size designSizeFor(PixelSize frame);
/// The smallest set that need not be enlarged, or else the largest.
ResourceSet resourceSetFor(PixelSize frame);

} // namespace solitaire
