/*
 * Moves one content node up and down inside a clipping window. Touches and the wheel change its
 * position through `scrollBy`, while `glide` runs every frame to measure the finger's speed or,
 * once it lets go, to coast and spring back. Position is the only record of scrolling; `offset`
 * and `overshoot` are derived from it.
 */
#include "engine/scene/ScrollView.h"

#include "engine/actions/Actions.h"
#include "engine/scene/ClippingNode.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float pointsPerNotch = 60;
/// Beyond an end the content follows the finger by only this share.
constexpr float overshootGrip = 0.4f;
// Rates of decay, per second.
constexpr float friction = 3;
constexpr float overshootFriction = 30;
constexpr float springBack = 12;
constexpr float velocityMemory = 30;

} // namespace

ScrollView::ScrollView(Size size, float contentHeight) {
    Node::setContentSize(size);
    const auto window = std::make_shared<ClippingNode>();
    window->stencil().drawRect(Rect::of(size), white);
    // This class's own `adopt` passes children to `content_`, which is not set yet, so the window
    // goes in through `Layer`.
    Layer::adopt(window, 0);
    content_ = &window->add<Node>();
    content_->setContentSize({size.width, std::max(contentHeight, size.height)});
    // With a window of 300 and content of 1000, y runs from -700 at the top to 0 at the bottom,
    // and the offset from 0 to 700.
    content_->setPosition({0, -maxOffset()});

    const auto letGo = [this](const Touch&) { held_ = false; };
    listenForTouches({.began = [this](const Touch& touch) { return covers(touch.location) && grab(); },
                      .moved = [this](const Touch& touch) { drag(touch.delta().y); },
                      .ended = letGo,
                      .cancelled = letGo,
                      .scrolled = [this](float notches) { roll(-notches * pointsPerNotch); }});
    run(everyFrame([this](float seconds) { glide(seconds); }));
}

void ScrollView::adopt(std::shared_ptr<Node> child, int zOrder) {
    content_->addChild(std::move(child), zOrder);
}

float ScrollView::maxOffset() const {
    return content_->contentSize().height - contentSize().height;
}

float ScrollView::offset() const {
    return content_->position().y + maxOffset();
}

float ScrollView::overshoot() const {
    // Negative above the top, positive below the bottom, 0 in between.
    return offset() - std::clamp(offset(), 0.0f, maxOffset());
}

void ScrollView::scrollToBottom(float seconds) {
    // Stops an earlier move and any glide, which would otherwise shift the content during this
    // one.
    halt();
    content_->run(moveTo(seconds, {0, 0}));
}

void ScrollView::scrollBy(float distance) {
    content_->setPosition(content_->position() + Vec2{0, distance});
}

void ScrollView::halt() {
    content_->stopAllActions();
    velocity_ = 0;
}

bool ScrollView::grab() {
    halt();
    held_ = true;
    return true;
}

void ScrollView::drag(float distance) {
    scrollBy(overshoot() == 0 ? distance : distance * overshootGrip);
    draggedThisFrame_ += distance;
}

void ScrollView::roll(float distance) {
    halt();
    scrollBy(distance);
    // The wheel stops dead at the ends, without a bounce.
    scrollBy(-overshoot());
}

void ScrollView::glide(float seconds) {
    // The speed below is a distance divided by this time.
    if (seconds <= 0)
        return;
    // The share left after this frame; being exponential, it decays alike at any frame rate.
    const auto kept = [seconds](float rate) { return std::exp(-rate * seconds); };
    const float dragged = std::exchange(draggedThisFrame_, 0);
    if (held_) {
        // Smooths the finger's speed: at 60 frames per second about 61% of the old value stays. A
        // finger that rests before lifting therefore loses its flick.
        velocity_ = std::lerp(dragged / seconds, velocity_, kept(velocityMemory));
        return;
    }
    scrollBy(velocity_ * seconds);
    velocity_ *= kept(overshoot() == 0 ? friction : overshootFriction);
    scrollBy(-overshoot() * (1 - kept(springBack)));
}

} // namespace engine
