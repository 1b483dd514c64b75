// Draws a picture's SVG text into an image, with librsvg and cairo.
#pragma once

#include "Picture.h"

namespace assetbuilder {

/// The picture fills the image exactly, even where rounding to pixels has changed its aspect a little.
/// Its "frame:" links must have been replaced by the images they stand for.
Image renderSvg(const Picture& picture, double pixelsPerPoint);

/// The image as a link that an SVG document can hold.
std::string dataUri(const Image& image);

} // namespace assetbuilder
