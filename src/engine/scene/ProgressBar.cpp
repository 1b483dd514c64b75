/*
 * Cuts the source pixels and the target box to the same share, so the image is uncovered, not
 * squeezed: at 25, a box 200 wide fills 50.
 */
#include "engine/scene/ProgressBar.h"

#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

void ProgressBar::setPercentage(float percentage) {
    percentage_ = std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressBar::draw(Renderer& renderer, Color tint) const {
    const auto filled = [this](Rect rect) { return Rect{rect.x, rect.y, rect.width * percentage_ / 100, rect.height}; };
    if (frame().texture)
        renderer.drawImage(*frame().texture, filled(frame().pixels), filled(Rect::of(contentSize())), tint);
}

} // namespace engine
