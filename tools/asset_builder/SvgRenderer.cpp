/*
 * Renders SVG text from memory: librsvg parses it and draws through cairo onto a surface of the
 * wanted pixel size, whose premultiplied pixels are then converted to straight alpha. Failures to
 * load or draw become a BuildError that names the picture. A finished image can also be turned
 * into a base64 PNG link for use inside another SVG.
 */
#include "SvgRenderer.h"

#include "BuildError.h"
#include "Handle.h"
#include "ImageEncoding.h"
#include "Text.h"

#include <cstring>

#include <librsvg/rsvg.h>

namespace assetbuilder {
namespace {

using SvgDocument = Handle<RsvgHandle, g_object_unref>;
using Surface = Handle<cairo_surface_t, cairo_surface_destroy>;

// Takes ownership of the error and frees it as the exception leaves; the message has been copied
// by then. A null error gives "not drawn".
[[noreturn]] void fail(const Picture& picture, GError* rawError) {
    const Handle<GError, g_error_free> error(rawError);
    throw BuildError(picture.source, picture.name + ": " + std::string(trimmed(error ? error->message : "not drawn")));
}

SvgDocument load(const Picture& picture) {
    // The stream reads the picture's own bytes without copying them, so the picture must outlive
    // it. The null argument means that nothing frees them.
    const Handle<GInputStream, g_object_unref> stream(
        g_memory_input_stream_new_from_data(picture.svg.data(), std::ssize(picture.svg), nullptr));
    GError* error = nullptr;
    // An embedded image can be longer than the XML parser's usual limit for an attribute.
    SvgDocument document(
        rsvg_handle_new_from_stream_sync(stream.get(), nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error));
    if (!document)
        fail(picture, error);
    return document;
}

Surface draw(const Picture& picture, PixelSize size) {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height));
    // cairo reports failure through the status of the surface it returns, not through a null
    // pointer.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw BuildError(picture.source, picture.name + " is too large to draw");
    const Handle<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    // Each axis has its own factor: a width of 10.4 points that became 10 pixels is scaled by
    // about 0.96, whatever the height needs.
    cairo_scale(context.get(), size.width / picture.size.width, size.height / picture.size.height);
    const RsvgRectangle viewport{0, 0, picture.size.width, picture.size.height};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(load(picture).get(), context.get(), &viewport, &error))
        fail(picture, error);
    // cairo requires a flush before the pixels are read directly.
    cairo_surface_flush(surface.get());
    return surface;
}

Pixel unpremultiplied(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    // A fully transparent pixel has no colour to recover, and would divide by zero below.
    if (alpha == 0)
        return {};
    const auto channel = [&](int shift) {
        const std::uint32_t value = (argb >> shift) & 0xFF;
        // Half of alpha is added to round to nearest: value 64 at alpha 128 gives (16320 + 64) /
        // 128 = 128. The cap keeps a value above alpha from wrapping around in eight bits.
        return static_cast<std::uint8_t>(value >= alpha ? 255 : (value * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

} // namespace

Image renderSvg(const Picture& picture, double pixelsPerPoint) {
    const PixelSize size = picture.size.inPixels(pixelsPerPoint);
    const Surface surface = draw(picture, size);
    const unsigned char* row = cairo_image_surface_get_data(surface.get());
    Image image(size);
    // Rows are a stride apart, which may be more than the width times four.
    for (int y = 0; y < size.height; ++y, row += cairo_image_surface_get_stride(surface.get()))
        for (int x = 0; x < size.width; ++x) {
            // cairo stores a pixel as one 32-bit word in native byte order. Copying the whole word
            // makes the shifts above right on any machine.
            std::uint32_t argb = 0;
            std::memcpy(&argb, row + static_cast<std::size_t>(x) * sizeof argb, sizeof argb);
            image.at(x, y) = unpremultiplied(argb);
        }
    return image;
}

std::string dataUri(const Image& image) {
    const std::string png = encodePng(image);
    const Handle<gchar, g_free> base64(g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size()));
    return std::string("data:image/png;base64,") + base64.get();
}

} // namespace assetbuilder
