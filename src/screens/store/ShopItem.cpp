/*
 * Builds a store card and later turns it into a sold one. initForItems lays out the backing, the
 * title, the picture and the price button. setSold must come after it, as it uses picture_ and
 * finds the button by the name given here.
 */
#include "screens/store/ShopItem.h"

#include "engine/base/Utf8.h"
#include "ui/nodeutils.h"
#include "ui/pictures.h"

namespace solitaire {
namespace {

constexpr Color backingColor{200, 200, 200, 20};
constexpr float pictureShare = 0.7f;
constexpr float soldSeconds = 0.5f;
constexpr const char* buttonName = "button";

} // namespace

void ShopItem::initForItems(const std::string& title, std::string price, std::string_view pictureFrame,
                            TarqButtonCallback callback) {
    const Size size = contentSize();
    add<LayerColor>(backingColor, Rect::of(size));
    addSprite(*this, "shop_card.png", size.center(), size);

    const bool titled = utf8::length(title) >= 2;
    if (titled)
        addLabel(*this, title, size.at(0.5f, 0.94f), 0.08f * size.height);
    addPicture(pictureFrame, size.at(0.5f, titled ? 0.54f : 0.58f));

    TarqButton& button = addButton(
        *this,
        {.frame = "collect_bttn.png", .position = size.at(0.5f, 0.1f), .size = Size{0.6975f, 0.15f} * size.height},
        std::move(callback));
    button.setTitleWithImage(std::move(price), coinFrame);
    button.setName(buttonName);
}

void ShopItem::addPicture(std::string_view frame, Vec2 position) {
    picture_ = &add<Sprite>(frame);
    picture_->setName("itemImage");
    picture_->setPosition(position);
    // The longer side is fitted: a picture wider than it is high takes 0.7 of the card's width,
    // any other 0.7 of its height.
    if (picture_->contentSize().height < picture_->contentSize().width)
        nodeutils::set_width(*picture_, pictureShare * contentSize().width);
    else
        nodeutils::set_height(*picture_, pictureShare * contentSize().height);
}

void ShopItem::setSold(int opacity) {
    for (const auto& child : children())
        child->run(fadeTo(soldSeconds, opacity));
    if (opacity == 255)
        return;

    const auto [width, height] = contentSize();
    removeChildByName(buttonName);
    // The picture also takes part in the fade above, which ends after 0.5 seconds; this one ends
    // at 0.6, so full opacity is what remains.
    picture_->run(spawn(moveTo(soldSeconds, contentSize().center()), fadeTo(0.6f, 255)));
    // Added after the fades have been handed out, so the tick is not dimmed with the rest.
    addSprite(*this, "okey.png", {0.92f * width, height - 0.08f * width}, square(0.1f * width));
}

} // namespace solitaire
