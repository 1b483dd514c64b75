/*
 * Gives the seasonal layers their background colour, their picture helpers and their way to taps.
 * A touch that begins inside the layer is accepted, and its end is passed to the virtual
 * touchEndedEvent. Nothing is heard until addEventListener has been called, which the constructor
 * leaves to others.
 */
#include "ui/seasons/ParallaxLayer.h"

#include "core/colorutils.h"
#include "ui/nodeutils.h"

namespace solitaire {

ParallaxLayer::ParallaxLayer() : LayerColor(colorutils::appBGColor()) {}

void ParallaxLayer::reloadBg() {
    setFill(colorutils::appBGColor());
}

void ParallaxLayer::addEventListener() {
    listenForTouches({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                      .ended = [this](const Touch& touch) { onTouchEnded(touch); }});
}

bool ParallaxLayer::onTouchBegan(const Touch& touch) const {
    return covers(touch.location);
}

void ParallaxLayer::onTouchEnded(const Touch& touch) {
    touchEndedEvent(touch.location);
}

Sprite& ParallaxLayer::addScenery(std::string_view frame, Vec2 anchor, Vec2 position, float widthShare, int zOrder) {
    Sprite& picture = addDetail(frame, position, zOrder);
    picture.setAnchor(anchor);
    nodeutils::set_width(picture, widthShare * contentSize().width);
    return picture;
}

Sprite& ParallaxLayer::addDetail(std::string_view frame, Vec2 position, int zOrder) {
    Sprite& picture = addChild(std::make_shared<Sprite>(frame), zOrder);
    picture.setPosition(position);
    return picture;
}

// The four moves add up to zero, so repeating them causes no drift: a reach of 10 leads to 10, 0,
// -10 and 0.
Action ParallaxLayer::sway(float quarterSeconds, float reach) {
    const Action right = moveBy(quarterSeconds, {reach, 0});
    const Action left = moveBy(quarterSeconds, {-reach, 0});
    return sequence(right, left, left, right);
}

} // namespace solitaire
