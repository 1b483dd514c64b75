/*
 * Decodes picture files into premultiplied RGBA and works on those pixels in memory. Loading
 * chooses a decoder and passes its surface to `from`, where SDL converts whatever format it has
 * straight into the image's own storage before the alpha is multiplied in. Halving, flipping and
 * saving then rely on that one layout of four bytes per pixel without padding between rows.
 */
#include "engine/render/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

// At four bytes a pixel this limits a decoded image to 4096 * 4096 * 4 bytes, or 64 MiB.
constexpr int longestSide = 4096;

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

static_assert(sizeof(Color) == 4, "pixels are handed to SDL and GL as they are");

} // namespace

// The cast comes before the multiplication, so that the product is not computed in int.
Image::Image(PixelSize size) : size_(size), pixels_(static_cast<std::size_t>(size.width) * size.height, transparent) {}

std::optional<Image> Image::load(const std::string& path) {
    // Starting the decoders is not thread-safe, so it must not be left to the first images.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

    const auto close = [](SDL_RWops* file) { SDL_RWclose(file); };
    const std::unique_ptr<SDL_RWops, decltype(close)> file(SDL_RWFromFile(path.c_str(), "rb"), close);
    if (!file)
        return std::nullopt;
    // Anything that is not a JPEG goes to the PNG decoder, which returns null for other content.
    // Neither decoder closes the file; `file` does.
    const auto decode = IMG_isJPG(file.get()) != 0 ? IMG_LoadJPG_RW : IMG_LoadPNG_RW;
    const Surface surface(decode(file.get()), SDL_FreeSurface);
    return surface ? from(*surface) : std::nullopt;
}

std::optional<Image> Image::from(SDL_Surface& surface) {
    if (std::min(surface.w, surface.h) <= 0 || std::max(surface.w, surface.h) > longestSide)
        return std::nullopt;
    Image image({surface.w, surface.h});
    // This surface borrows the image's memory, so the blit below fills the image itself, and
    // freeing the surface leaves the pixels alone.
    const Surface target(SDL_CreateRGBSurfaceWithFormatFrom(image.data(), surface.w, surface.h, 32, 4 * surface.w,
                                                            SDL_PIXELFORMAT_RGBA32),
                         SDL_FreeSurface);
    // Otherwise a surface with alpha would be blended onto the transparent target instead of
    // copied.
    SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
    if (!target || SDL_BlitSurface(&surface, nullptr, target.get(), nullptr) != 0)
        return std::nullopt;
    for (Color& pixel : image.pixels_)
        if (pixel.a != 255)
            pixel = pixel.premultiplied();
    return image;
}

bool Image::savePng(const std::string& path) const {
    std::vector<Color> copy = pixels_;
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(copy.data(), size_.width, size_.height, 32,
                                                             4 * size_.width, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

Image Image::halved() const {
    // A width of 5 becomes 2, made from columns 0 to 3.
    const PixelSize half{std::max(size_.width / 2, 1), std::max(size_.height / 2, 1)};
    // A step of 0 reads the only row or column twice, which keeps the divisor at four and the
    // reads inside the image.
    const int stepX = size_.width > 1 ? 1 : 0;
    const int stepY = size_.height > 1 ? 1 : 0;
    Image smaller(half);
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < half.width; ++x) {
            const Color corners[] = {at(2 * x, 2 * y), at(2 * x + stepX, 2 * y), at(2 * x, 2 * y + stepY),
                                     at(2 * x + stepX, 2 * y + stepY)};
            const auto mean = [&](auto channel) {
                // Channels of 10, 10, 11 and 11 sum to 44 with this 2, which gives 11; without it
                // 42 / 4 would be cut to 10.
                int sum = 2; // rounds to the nearest
                for (const Color& corner : corners)
                    sum += corner.*channel;
                return static_cast<std::uint8_t>(sum / 4);
            };
            smaller.at(x, y) = Color{mean(&Color::r), mean(&Color::g), mean(&Color::b), mean(&Color::a)};
        }
    return smaller;
}

bool Image::isOpaque() const {
    return std::ranges::all_of(pixels_, [](Color pixel) { return pixel.a == 255; });
}

void Image::flipVertically() {
    // The middle row of an odd height meets itself and stays.
    for (int top = 0, bottom = size_.height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(&at(0, top), &at(0, top) + size_.width, &at(0, bottom));
}

} // namespace engine
