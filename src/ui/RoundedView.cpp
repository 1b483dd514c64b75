#include "ui/RoundedView.h"

namespace solitaire {

RoundedView::RoundedView(float radius, Size size, Color color) {
    // A stencil has hard edges. It stands off a little, so that what one sees is the smooth edge of the fill.
    constexpr float clearance = 1;
    stencil().drawRoundedRect({-clearance, -clearance, size.width + 2 * clearance, size.height + 2 * clearance},
                              radius + clearance, white);
    addChild(std::make_shared<DrawNode>(), backmost).drawRoundedRect(Rect::of(size), radius, color);
    setContentSize(size);
}

} // namespace solitaire
