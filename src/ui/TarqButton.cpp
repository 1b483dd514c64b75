/*
 * Turns a sprite into a button in two steps: `setBounds` fixes the picture and the resting scale,
 * then `initOptions` stores the callback and starts listening. A touch goes through `press`, which
 * shrinks the button, and then `release`, which springs it back and calls the callback if the
 * finger is still on it. Every animation aims at multiples of the resting scale, so interrupted
 * ones leave no lasting change.
 */
#include "ui/TarqButton.h"

#include "core/Player.h"
#include "core/SoundPlayer.h"
#include "ui/nodeutils.h"
#include "ui/pictures.h"

#include <algorithm>

namespace solitaire {
namespace {

constexpr int pressTag = 1000;
constexpr int releaseTag = 1001;
constexpr float pressedScale = 0.8f;
constexpr float titleShare = 0.8f;
constexpr int dimmedOpacity = 100;

} // namespace

void TarqButton::setBounds(std::string_view image, Vec2 position, Size size, bool isSpriteFrame) {
    isSpriteFrame ? showFrame(image) : showFile(image);
    setPosition(position);
    nodeutils::set_size(*this, size);
    // Read after the size is set, because fitting the picture to the size is what determines the
    // scale.
    baseScale_ = scale();
}

void TarqButton::initOptions(TarqButtonCallback callback, bool swallowTouches, std::string title) {
    callback_ = std::move(callback);
    touchable_ = true;
    if (!title.empty())
        createTitle(std::move(title));
    listenForTouches({.began = [this](const Touch& touch) { return press(touch.location); },
                      .ended = [this](const Touch& touch) { release(touch.location); },
                      .cancelled = [this](const Touch&) { release(std::nullopt); },
                      .swallows = swallowTouches});
}

void TarqButton::isTouchable(bool touchable, bool dim) {
    touchable_ = touchable;
    const int opacity = !touchable && dim ? dimmedOpacity : 255;
    setOpacity(opacity);
    // The title and the icon are children, and opacity does not reach them by itself.
    for (const auto& child : children())
        child->setOpacity(opacity);
}

void TarqButton::createTitle(std::string text) {
    // The title starts at 80 percent of the button's height and is then fitted into 80 percent of
    // its width as well.
    const Size room = contentSize() * titleShare;
    title_ = &addLabel(*this, std::move(text), contentSize().center(), room.height);
    fitInto(*title_, room);
}

void TarqButton::setTitleWithImage(std::string text, std::string_view iconFrame) {
    if (title_)
        title_->setText(std::move(text));
    else
        createTitle(std::move(text));

    const float width = contentSize().width;
    title_->setPosition(contentSize().center() - Vec2{0.06f * width, 0});
    // On a button 100 wide, the title's centre is at 44. If the title is 40 wide, it ends at 64
    // and the icon, 10 wide, is centred at 71. The pair then spans 24 to 76, which is centred on
    // 50.
    const Vec2 iconCenter = title_->position() + Vec2{title_->boundingBox().width / 2 + 0.07f * width, 0};
    if (icon_)
        icon_->removeFromParent();
    icon_ = &addSprite(*this, iconFrame, iconCenter, square(0.1f * width));
}

bool TarqButton::press(Vec2 location) {
    // Refusing the touch here means that `release` is not called for it.
    if (!touchable_ || !covers(location))
        return false;
    // A bounce that is still running would work on the same scale as the press.
    stopAction(releaseTag);
    run(scaleTo(0.2f, baseScale_ * pressedScale), pressTag);
    return true;
}

void TarqButton::release(std::optional<Vec2> location) {
    if (!touchable_)
        return;
    stopAction(pressTag);
    const auto stretchTo = [this](float seconds, float across, float up) {
        return scaleTo(seconds, {baseScale_.x * across, baseScale_.y * up});
    };
    // The spring overshoots to 1.25 times the resting size, the inverse of the pressed 0.8.
    const Action spring = stretchTo(0.1f, 1 / pressedScale, 1 / pressedScale);
    // A finger that slid off, or a cancelled touch, brings the button back to rest without calling
    // the callback.
    if (!location || !covers(*location)) {
        run(sequence(spring, stretchTo(0.1f, 1, 1)), releaseTag);
        return;
    }
    run(sequence(spring, stretchTo(0.2f, 0.92f, 0.72f), stretchTo(0.1f, 1.02f, 1.17f), stretchTo(0.2f, 1, 1)),
        releaseTag);
    // The callback may remove the button, so the bounce is started before it, and what follows
    // uses no member.
    if (callback_)
        callback_(*this);
    SoundPlayer::playSound(SoundNames::Click);
}

TarqButton& addButton(Node& parent, const ButtonLayout& layout, TarqButtonCallback callback) {
    TarqButton& button = parent.addChild(std::make_shared<TarqButton>(), layout.zOrder);
    button.setBounds(layout.frame, layout.position, layout.size);
    button.setTag(layout.tag);
    button.initOptions(std::move(callback), true, layout.title);
    return button;
}

TarqButton& addBalanceButton(Node& parent, Vec2 position, float contentWidth, int zOrder, TarqButtonCallback callback) {
    const Size size = Size{0.4f, 0.08583691f} * contentWidth;
    TarqButton& button =
        addButton(parent, {.frame = "collect_bttn.png", .position = position, .size = size, .zOrder = zOrder},
                  std::move(callback));
    // The amount is read once, here. The bar does not follow later changes of the player's chips.
    button.setTitleWithImage(std::to_string(Player::getInstance().generalInfo.chip), coinFrame);
    return button;
}

} // namespace solitaire
