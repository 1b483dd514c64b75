/*
 * Shows one side of a card, flips it by squeezing its x scale, and turns each claimed touch into a
 * tap, a drop or a put-back. A change of side goes from setState through frameForState to either
 * showStateAtOnce or rotateCard. While a flip runs, squeeze_ remembers the owner's x scale, so
 * that sizes and boxes come out as if the card lay still. A touch locks the run on the card, drags
 * it along, then unlocks it and makes one call to the manager, if there still is one.
 */
#include "cards/CardInterface.h"

#include "cards/cardutils.h"
#include "cards/dragevents.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace solitaire {
namespace {

constexpr int flipTag = 1699;
constexpr float halfFlip = 0.15f;
constexpr float edgeOnScale = 0.05f;

/// A finger that trembles this often moves nothing.
constexpr int ignoredMoves = 2;
constexpr int mostMovesOfATap = 9;

/// Hands `apply` the fraction of the time that has passed, at every step.
Action tween(float seconds, std::function<void(float fraction)> apply) {
    return Action([seconds, apply = std::move(apply), elapsed = 0.0f](Playback&, float step) mutable {
        elapsed += step;
        apply(std::min(elapsed / seconds, 1.0f));
        // No value means that the tween goes on; otherwise this is the time left over. With 0.15
        // seconds and steps of 0.1, the second step applies 1 and returns about 0.05.
        return elapsed < seconds ? std::nullopt : std::optional(elapsed - seconds);
    });
}

} // namespace

void CardInterface::initInterface(const CardObject& card, InterfaceState state) {
    card_ = card;
    state_ = state;
    touchable = card.isPlaceholder();
    showStateAtOnce();
}

// The face

void CardInterface::setState(InterfaceState state, bool animated) {
    if (isOpen() && state == InterfaceState::Open)
        return;
    // The state changes before the picture does, so isOpen() already gives the new side while a
    // flip still shows the old one.
    state_ = state;
    if (isOpen()) {
        touchable = true;
        addEvents();
    }

    if (animated)
        rotateCard(frameForState());
    else
        showStateAtOnce();
}

void CardInterface::clear() {
    touchable = true;
    next = nullptr;
    setState(InterfaceState::Closed, false);
}

void CardInterface::changeDeckImages() {
    showStateAtOnce();
}

std::string CardInterface::faceName() const {
    return cardutils::getFaceName(card_.value, card_.type);
}

std::string CardInterface::frameForState() const {
    if (card_.isPlaceholder())
        return cardutils::getBlankImageName();
    return isOpen() ? faceName() : cardutils::getBgImageName();
}

void CardInterface::showStateAtOnce() {
    stopFlip();
    setTextureFromCache(frameForState());
}

void CardInterface::setTextureFromCache(const std::string& frameName) {
    if (!spriteFrames().find(frameName))
        cardutils::loadDeckAtlas();

    // The shown size must be read before the frame changes. A frame 100 wide at scale 0.5 shows 50
    // points, so a new one 200 wide gets scale 0.25. The first frame has no old size to keep.
    const Size oldFrame = contentSize();
    const Size shown = shownSize();
    showFrame(frameName);
    if (contentSize() != oldFrame && oldFrame != Size{})
        setShownSize(shown);
}

// The size and the flip

void CardInterface::setShownSize(Size size) {
    if (const Size frame = contentSize(); frame.width > 0 && frame.height > 0)
        setScale({size.width / frame.width, size.height / frame.height});
}

Size CardInterface::shownSize() const {
    return {contentSize().width * restingScale().x, contentSize().height * restingScale().y};
}

Rect CardInterface::restingBox() const {
    const Size size = shownSize();
    const Vec2 corner = position() - Vec2{anchor().x * size.width, anchor().y * size.height};
    return {corner.x, corner.y, size.width, size.height};
}

Vec2 CardInterface::restingScale() const {
    // Any x scale but the one that the flip set last comes from the owner.
    const bool squeezed = squeeze_ && squeeze_->shown == scale().x;
    return {squeezed ? squeeze_->resting : scale().x, scale().y};
}

void CardInterface::squeeze(float amount) {
    const Vec2 resting = restingScale();
    // The edge-on scale is absolute, not a share of the resting one: from 0.8, an amount of 0.5
    // gives 0.425.
    squeeze_ = Squeeze{.shown = std::lerp(resting.x, edgeOnScale, amount), .resting = resting.x};
    setScale({squeeze_->shown, resting.y});
}

void CardInterface::rotateCard(const std::string& frameName) {
    stopFlip();
    run(sequence(tween(halfFlip, [this](float fraction) { squeeze(fraction); }),
                 call([this, frameName] { setTextureFromCache(frameName); }),
                 tween(halfFlip, [this](float fraction) { squeeze(1 - fraction); })),
        flipTag);
}

void CardInterface::stopFlip() {
    stopAction(flipTag);
    // This reads squeeze_, so the reset comes after it; the other way round, the squeezed width
    // would become the resting one.
    setScale(restingScale());
    squeeze_.reset();
}

// Touches

void CardInterface::addEvents() {
    // Taking a card off the table ends its listener; replacing a live one would cut a touch short.
    if (listensForTouches())
        return;
    const auto began = [this](const Touch& touch) {
        if (!takesTouches() || !covers(touch.location))
            return false;
        touchBeganEvent();
        return true;
    };
    const auto moved = [this](const Touch& touch) { touchDragEvent(touch); };
    const auto ended = [this](const Touch&) { touchEndedEvent(false); };
    const auto cancelled = [this](const Touch&) { touchEndedEvent(true); };
    listenForTouches({.began = began, .moved = moved, .ended = ended, .cancelled = cancelled});
}

bool CardInterface::takesTouches() const {
    return isOpen() && touchable && manager && manager->isPlayable(*this);
}

void CardInterface::touchBeganEvent() {
    moveCount_ = 0;
    dragevents::scaledescendents(*this);
    setZOrder(heldZOrder);
    for (CardInterface* held = next; held; held = held->next) {
        held->touchable = false;
        heldRun_.push_back(std::static_pointer_cast<CardInterface>(held->shared_from_this()));
    }
}

void CardInterface::touchDragEvent(const Touch& touch) {
    // Moves 1 and 2 are swallowed and the third is the first to shift the card. Up to 9 the touch
    // still ends as a tap, so a card may have moved a little and yet be tapped; the tenth makes it
    // a drop.
    if (takesTouches() && ++moveCount_ > ignoredMoves)
        dragevents::movedescendents(*this, touch.delta());
}

void CardInterface::touchEndedEvent(bool cancelled) {
    // The run follows the held card: if that was locked meanwhile, so was the whole board.
    for (const auto& held : std::exchange(heldRun_, {}))
        if (const auto card = held.lock())
            card->touchable = touchable;
    if (!manager)
        return;

    dragevents::scaledescendents(*this);
    if (cancelled || !takesTouches())
        manager->cardLetGo(*this);
    else if (moveCount_ <= mostMovesOfATap)
        manager->cardClicked(*this);
    else
        manager->checkMoveForCard(*this);
}

} // namespace solitaire
