/*
 * Works out the centred column that screens and popups lay their content out in, and passes a
 * layer's touches on to `clicked`. The rectangle and the orientation are taken once, at
 * construction, and stay as they are.
 */
#include "ui/TarqBaseLayer.h"

#include <algorithm>

namespace solitaire {
namespace {

constexpr float contentAspect = 1.5f;

bool liesOnItsSide(Size screen) {
    // A square screen counts as portrait.
    return screen.width > screen.height;
}

Rect middleOf(Size screen, float widest) {
    // A screen of 2000 by 1000 gives a column 1500 wide that starts at 250. By the portrait rule,
    // one of 1000 by 1200 gives 800, starting at 100.
    const float width = std::min(screen.width, widest);
    return {(screen.width - width) / 2, 0, width, screen.height};
}

} // namespace

Rect contentRectFor(Size screen) {
    return liesOnItsSide(screen) ? middleOf(screen, screen.height * contentAspect) : portraitRectFor(screen);
}

Rect portraitRectFor(Size screen) {
    return middleOf(screen, screen.height / contentAspect);
}

TarqBaseLayer::TarqBaseLayer()
    : contentRect(contentRectFor(visibleSize())), isLandscape(liesOnItsSide(visibleSize())) {}

void TarqBaseLayer::addTouchHandler(bool modal) {
    listenForTouches(
        {.began = [modal](const Touch& touch) { return modal || Rect::of(visibleSize()).contains(touch.location); },
         .ended = [this](const Touch&) { clicked(); },
         .modal = modal});
}

} // namespace solitaire
