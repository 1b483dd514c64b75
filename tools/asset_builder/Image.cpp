/*
 * Copies pixels between images, clipping to the target before the loops start.
 */
#include "Image.h"

#include <algorithm>

namespace assetbuilder {

void Image::paste(const Image& source, int left, int top, int extrusion) {
    const auto [width, height] = source.size();
    const int right = std::min(size_.width, left + width + extrusion);
    const int bottom = std::min(size_.height, top + height + extrusion);
    for (int y = std::max(0, top - extrusion); y < bottom; ++y)
        for (int x = std::max(0, left - extrusion); x < right; ++x)
            at(x, y) = source.at(std::clamp(x - left, 0, width - 1), std::clamp(y - top, 0, height - 1));
}

} // namespace assetbuilder
