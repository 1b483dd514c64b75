/*
 * Turns text into a picture once per change, so that drawing only places a finished texture. The
 * constructor and `setText` both lead to `render`, which fills `picture_` and sets the content
 * size. Fonts work in pixels and nodes in points, so sizes are multiplied by the director's
 * `pixelsPerPoint` on the way in and divided by it on the way out.
 */
#include "engine/scene/OutlineLabel.h"

#include "engine/app/Director.h"
#include "engine/render/OutlineFont.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <cmath>

namespace engine {
namespace {

constexpr int smallestPixelSize = 8;

int toPixels(float points) {
    return static_cast<int>(std::lround(points * director().pixelsPerPoint()));
}

std::optional<Image> renderInto(Size box, std::string_view fontFile, int pixelSize, std::string_view text) {
    // Each failed try takes off about a sixteenth, rounded down: 40, 37, 34. At 8 pixels or fewer
    // the image is accepted even if it is too high, which also ends the loop.
    for (;; pixelSize = pixelSize * 15 / 16) {
        auto image = OutlineFont(fontFile, pixelSize).render(text, toPixels(box.width));
        if (!image || image->size().height <= toPixels(box.height) || pixelSize <= smallestPixelSize)
            return image;
    }
}

} // namespace

OutlineLabel::OutlineLabel(std::string fontFile, float fontSize, std::string text, std::optional<Size> box)
    : fontFile_(std::move(fontFile)), fontSize_(fontSize), box_(box), text_(std::move(text)) {
    setAnchor(anchor::middle);
    render();
}

void OutlineLabel::setText(std::string text) {
    if (text == text_)
        return;
    text_ = std::move(text);
    render();
}

void OutlineLabel::render() {
    std::optional<Image> image;
    if (box_) {
        image = renderInto(*box_, fontFile_, toPixels(fontSize_), text_);
        // The label's own `setContentSize` does nothing, so the size has to go through `Node`.
        Node::setContentSize(*box_);
    } else {
        const OutlineFont font(fontFile_, toPixels(fontSize_));
        image = font.render(text_, 0);
        // Text that gives no image still leaves a box of width 0 and one line's height.
        const PixelSize line{image ? image->size().width : 0, font.lineHeight()};
        Node::setContentSize(line.toSize() * (1 / director().pixelsPerPoint()));
    }

    // Dropped first, so that a failed rendering shows nothing and not the old text.
    picture_ = {};
    if (image) {
        picture_.pixels = Rect::of(image->size().toSize());
        picture_.texture = std::make_shared<Texture>(std::move(*image));
    }
}

void OutlineLabel::draw(Renderer& renderer, Color tint) const {
    if (!picture_.texture)
        return;
    const Size size = picture_.pixels.size() * (1 / director().pixelsPerPoint());
    const Vec2 corner = contentSize().center() - size.center();
    renderer.drawImage(*picture_.texture, picture_.pixels, {corner.x, corner.y, size.width, size.height}, tint);
}

} // namespace engine
