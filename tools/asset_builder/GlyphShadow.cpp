/*
 * Builds a larger image in which each pixel combines the glyph's ink with a blurred copy of it
 * from further up.
 */
#include "GlyphShadow.h"

#include <cmath>

namespace assetbuilder {
namespace {

constexpr double darkest = 0.48;

// Everything outside the image counts as clear, so the blur and the shifted shadow may read past
// its edges.
double inkAt(const Image& image, int x, int y) {
    const auto [width, height] = image.size();
    return x >= 0 && x < width && y >= 0 && y < height ? image.at(x, y).alpha / 255.0 : 0;
}

// A plain average over a square: radius 1 takes 9 pixels, radius 0 just the one.
double blurredInkAt(const Image& image, int x, int y, int radius) {
    double sum = 0;
    for (int down = -radius; down <= radius; ++down)
        for (int across = -radius; across <= radius; ++across)
            sum += inkAt(image, x + across, y + down);
    return sum / ((2 * radius + 1) * (2 * radius + 1));
}

// Straight alpha needs the grey divided by the total coverage. Ink 0.5 over shadow 0.48 gives
// alpha 0.74, stored as 189, and grey 0.5 / 0.74, stored as 172.
Pixel whiteOverBlack(double ink, double shadow) {
    const auto level = [](double share) { return static_cast<std::uint8_t>(std::lround(255 * share)); };
    const double alpha = ink + (1 - ink) * shadow;
    const std::uint8_t grey = level(alpha > 0 ? ink / alpha : 0);
    return {grey, grey, grey, level(alpha)};
}

} // namespace

Glyph withShadow(const Glyph& glyph, int drop) {
    // The blur is less than the drop, so nothing shows above the glyph; and too little to soil its neighbours.
    const int blur = drop / 2;
    const auto [width, height] = glyph.image.size();
    // A drop of 4 blurs by 2, so a glyph of 20 by 24 becomes 24 by 30.
    Image image({width + 2 * blur, height + drop + blur});
    for (int y = 0; y < image.size().height; ++y)
        for (int x = 0; x < image.size().width; ++x)
            image.at(x, y) = whiteOverBlack(inkAt(glyph.image, x - blur, y),
                                            darkest * blurredInkAt(glyph.image, x - blur, y - drop, blur));
    return {std::move(image), glyph.left - blur, glyph.top, glyph.advance};
}

} // namespace assetbuilder
