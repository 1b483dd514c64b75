/*
 * Lays a dim sheet over the whole popup and runs two endless animations on it, one for the card
 * and one for the text. It uses no frame or panel of the base class, just its touch handler.
 * `addBusyOverlay` gives it the screen's size before the options, which everything here is
 * measured from.
 */
#include "ui/TarqActivityIndicator.h"

#include "cards/cardutils.h"
#include "core/Localization.h"
#include "core/colorutils.h"
#include "engine/render/SpriteFrameCache.h"
#include "ui/pictures.h"

namespace solitaire {
namespace {

constexpr Color dim{12, 12, 12, 95};
constexpr Color pulseColor{200, 100, 10};
constexpr float halfFlip = 0.2f;
constexpr float halfPulse = 0.4f;

std::string randomFace() {
    const int value = randomInt(1, 13);
    return cardutils::getFaceName(value, randomInt(0, 3));
}

} // namespace

void TarqActivityIndicator::initOptions(const std::string& text) {
    addTouchHandler(true);
    add<LayerColor>(dim, Rect::of(contentSize()));
    // Without the card's back in the cache there is neither card nor text, but the overlay still
    // dims and swallows touches.
    if (!spriteFrames().find(cardutils::getBgImageName()))
        return;
    addFlippingCard();
    if (!text.empty())
        addPulsingText(text);
}

void TarqActivityIndicator::addFlippingCard() {
    Sprite& card =
        addSprite(*this, cardutils::getBgImageName(), contentSize().center(), Size{0.14f, 0.21f} * contentSize().width);
    // The picture is swapped while the card has no width, so the change is not seen. The full
    // width is read here, once, before the card starts to shrink.
    const Action flip = sequence(scaleXTo(halfFlip, 0), call([&card] { card.showFrame(randomFace()); }),
                                 scaleXTo(halfFlip, card.scale().x));
    // One round takes a second: a flip of 0.4, a rest of 0.2 and another flip. The next round
    // follows without a rest.
    card.run(repeatForever(sequence(flip, delay(0.2f), flip)));
}

void TarqActivityIndicator::addPulsingText(const std::string& text) {
    Label& label = addLabelOfWidth(*this, text, contentSize().at(0.5f, 0.9f), 0.8f * contentRect.width, 2);
    const float scale = label.scale().x;
    // Both scales are derived from the resting scale, so repeats do not drift. At a scale of 1 the
    // text swings between 1.1 and about 0.91, and its colour jumps at each end.
    label.run(repeatForever(sequence(scaleTo(halfPulse, scale * 1.1f), tintTo(0, pulseColor),
                                     scaleTo(halfPulse, scale / 1.1f), tintTo(0, colorutils::appYellowColor()))));
}

TarqActivityIndicator& addBusyOverlay(Node& screen, std::string_view textKey, int zOrder) {
    auto& overlay = addPopup<TarqActivityIndicator>(screen, screen.contentSize(), zOrder);
    overlay.initOptions(localize(textKey));
    return overlay;
}

} // namespace solitaire
