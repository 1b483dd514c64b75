/*
 * Shows one ad as a node that hops in place and answers taps. The constructor sets the bounds
 * first, because both ways of loading the picture measure themselves against the content size. A
 * tap that begins and ends on the tile reaches tapped(), which runs the callback and then opens
 * the address, if there is one.
 */
#include "screens/houseads/HouseAdView.h"

#include "engine/app/Device.h"
#include "ui/AsyncSprite.h"
#include "ui/nodeutils.h"

namespace solitaire {
namespace {

// The squash and the hop both last 0.6 seconds and run together, followed by a pause of 5. The two
// moves cancel out and the last scale is 1, so the tile does not drift or stay distorted over many
// rounds.
Action hopNowAndThen() {
    constexpr Vec2 hop{0, 18};
    const Action squash = sequence(scaleTo(0.2f, Vec2{0.9f, 1.1f}), scaleTo(0.2f, Vec2{1.1f, 0.9f}), scaleTo(0.2f, 1));
    return repeatForever(sequence(spawn(squash, sequence(moveBy(0.3f, hop), moveBy(0.3f, -hop))), delay(5)));
}

} // namespace

HouseAdView::HouseAdView(const HouseAdObject& ad, Vec2 position, Size size, ClickCallback clicked)
    : url_(ad.url), clicked_(std::move(clicked)) {
    nodeutils::set_bounds(*this, anchor::middle, position, size, false);
    setTag(ad.id);
    setName(ad.name);

    if (ad.use_local_image)
        initOptions(ad.local_image_path, ad.is_sprite_frame);
    else
        initWithURL(ad.image_url);

    listenForTouches({.began = [this](const Touch& touch) { return covers(touch.location); },
                      .ended =
                          [this](const Touch& touch) {
                              // Checked again on release, so a finger that slides off the tile
                              // cancels the tap.
                              if (covers(touch.location))
                                  tapped();
                          }});
    run(hopNowAndThen());
}

void HouseAdView::initWithURL(const std::string& imageUrl) {
    addChild(AsyncSprite::createFromURL(imageUrl, contentSize(), "")).setPosition(contentSize().center());
}

void HouseAdView::initOptions(const std::string& image, bool isSpriteFrame) {
    auto& picture = add<Sprite>();
    if (!(isSpriteFrame ? picture.showFrame(image) : picture.showFile(image)))
        return;
    picture.setPosition(contentSize().center());
    // Fits the longer side to the tile's width and keeps the proportions: a picture of 200 by 100
    // in a tile 50 wide is scaled by 0.25 to 50 by 25.
    picture.setScale(contentSize().width / std::max(picture.contentSize().width, picture.contentSize().height));
}

// url_ is read after the callback returns, so the callback must leave the tile alive.
void HouseAdView::tapped() {
    clicked_(*this);
    if (!url_.empty())
        device().openUrl(url_);
}

} // namespace solitaire
