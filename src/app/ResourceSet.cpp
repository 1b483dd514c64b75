/*
 * Fits the design size and the art to a frame by comparing aspects with 540 x 960: a wide frame is
 * ruled by its height, others by their width.
 */
#include "app/ResourceSet.h"

#include <array>

namespace solitaire {
namespace {

constexpr Size baseDesign{540, 960};

constexpr std::array resourceSets{
    ResourceSet{{540, 960}, "res/1x/"},
    ResourceSet{{810, 1440}, "res/2x/"},
    ResourceSet{{1080, 1920}, "res/3x/"},
};

bool isWide(Size frame) {
    return frame.width * baseDesign.height >= frame.height * baseDesign.width;
}

} // namespace

bool laysOut(PixelSize frame) {
    return frame.width * tallestFrame.height >= frame.height * tallestFrame.width &&
           frame.width * widestFrame.height <= frame.height * widestFrame.width;
}

Size designSizeFor(PixelSize frame) {
    const Size size = frame.toSize();
    if (isWide(size))
        return {baseDesign.height * size.width / size.height, baseDesign.height};
    // 1080 x 2340 is narrower than the base, so it becomes 540 x 1170.
    return {baseDesign.width, baseDesign.width * size.height / size.width};
}

ResourceSet resourceSetFor(PixelSize frame) {
    const Size size = frame.toSize();
    // Relies on the sets being listed from small to large, as the first that fits wins.
    for (const ResourceSet& set : resourceSets)
        if (isWide(size) ? size.height <= set.size.height : size.width <= set.size.width)
            return set;
    return resourceSets.back();
}

} // namespace solitaire
