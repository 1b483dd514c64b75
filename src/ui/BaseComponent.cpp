/*
 * Builds a popup in steps that derived classes call from their own set-up. The popup needs its
 * content size first, as `addPopup` gives it, because `buildFrame` and the later steps measure
 * everything from it. `buildFrame` also creates the panel that `addTitleBar` draws into. Closing
 * with an argument goes through the delegate, and an animated close ends by calling the same
 * method again without animation.
 */
#include "ui/BaseComponent.h"

#include "core/colorutils.h"
#include "ui/RoundedView.h"
#include "ui/TarqBaseLayer.h"
#include "ui/TarqButton.h"
#include "ui/ornaments.h"
#include "ui/pictures.h"

namespace solitaire {
namespace {

constexpr float panelRadius = 10;
constexpr float shadowRadius = 12;
constexpr float shadowReach = 5;
constexpr Color shadowColor{1, 1, 1, 90};
constexpr float titleBarShare = 0.15f;

/// Colour and opacity reach no child unless asked to, and a popup fades as one piece.
void letOpacityReachAll(Node& node) {
    node.setCascading(true);
    for (const auto& child : node.children())
        letOpacityReachAll(*child);
}

} // namespace

BaseComponent::BaseComponent(Backdrop backdrop) : contentRect(portraitRectFor(visibleSize())) {
    if (backdrop == Backdrop::Double)
        addBackdrop();
}

void BaseComponent::addBackdrop() {
    // Larger than the screen, since it hangs on the popup and drops with it.
    const auto [width, height] = visibleSize();
    // In the popup's own space, on a screen 400 wide, this runs from -200 to 400. A popup 300 wide
    // in the middle has the screen's edges at -50 and 350, well inside.
    add<LayerColor>(colorutils::baseComponentColor(), Rect{-width / 2, -height / 2, 1.5f * width, 1.5f * height});
}

void BaseComponent::buildFrame() {
    const Size size = contentSize();
    addBackdrop();
    // The shadow is the panel grown by 5 on each side, so it starts at -5 and is 10 wider and
    // higher. It is added before the panel so that it lies beneath.
    add<RoundedView>(shadowRadius, Size{size.width + 2 * shadowReach, size.height + 2 * shadowReach}, shadowColor)
        .setPosition({-shadowReach, -shadowReach});
    addPanelRim(*this, size, panelRadius);
    panel_ = &add<RoundedView>(panelRadius, size, colorutils::appPopUpBGColor());
    addPanelShade(*panel_);
    addTouchHandler(true);
}

void BaseComponent::addTitleBar(std::string title, float titleHeight) {
    const Size size = contentSize();
    // At a height of 400 the bar runs from 340 up to 400, and the title is centred at 372. The bar
    // is a child of the panel and is clipped by it, while the title hangs on the popup itself.
    const Rect bar{0, (1 - titleBarShare) * size.height, size.width, titleBarShare * size.height};
    panel_->add<DrawNode>().drawRoundedRect(bar, panelRadius, colorutils::getHeaderBgColor(), DrawNode::Corners::Top);
    addLabel(*this, std::move(title), size.at(0.5f, 0.93f), titleHeight * size.height);
}

void BaseComponent::addCloseButton(float side, float inset) {
    const Size size = contentSize();
    const auto onClosePressed = [this](TarqButton&) { removeFromParent(); };
    addButton(*this,
              {.frame = "btn_close_2.png",
               .position = size.at(1, 1) - Vec2{inset, inset} * size.width,
               .size = square(side * size.width),
               .tag = 1,
               .zOrder = 2},
              onClosePressed);
}

void BaseComponent::addTouchHandler(bool modal) {
    // A modal popup claims touches wherever they begin, any other just those on itself. The flag
    // is read when the touch ends, so a popup that has answered in between stays silent.
    listenForTouches({.began = [this, modal](const Touch& touch) { return modal || covers(touch.location); },
                      .ended =
                          [this](const Touch& touch) {
                              if (answering_)
                                  clicked(touch.location);
                          },
                      .modal = modal});
}

void BaseComponent::removeFromParent(bool animated) {
    stopAnswering();
    if (delegate)
        delegate->componentClosed(*this);
    if (!animated) {
        removeFromParent();
        return;
    }
    // This must come before the fade, which would otherwise leave the children opaque.
    letOpacityReachAll(*this);
    const float height = contentSize().height;
    // The moves add up to a drop of exactly one height and take 0.2 seconds. Removal follows them
    // directly, so it comes before the 0.25 seconds of the fade are over.
    run(spawn(fadeTo(0.25f, 10), sequence(moveBy(0.05f, {0, 0.05f * height}), moveBy(0.15f, {0, -1.05f * height}),
                                          call([this] { removeFromParent(false); }))));
}

} // namespace solitaire
