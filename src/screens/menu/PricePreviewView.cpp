/*
 * Lays a dark layer over the menu and draws the mode buttons again on top, each with its fee and
 * reward. The places come from the same ModeButton table as the menu's, so each picture covers its
 * original exactly. For each mode the order is picture, price tag, texts, since what is added
 * later is drawn over what came before.
 */
#include "screens/menu/PricePreviewView.h"

#include "core/Localization.h"
#include "engine/scene/DrawNode.h"
#include "screens/menu/ModeButton.h"
#include "ui/ImageTextComponent.h"
#include "ui/ornaments.h"
#include "ui/pictures.h"

namespace solitaire {
namespace {

constexpr Color backdrop{40, 40, 40, 220};
constexpr int captionOpacity = 200;

constexpr Color tagColor{35, 32, 56};
constexpr Color tagRimColor{201, 138, 27};
constexpr float tagRadius = 10;
constexpr float tagRim = 1.5f;

} // namespace

PricePreviewView::PricePreviewView() {
    addTouchHandler(true);
    // Added before the modes, so that it dims the menu but not the pictures drawn here.
    add<LayerColor>(backdrop);
    for (const ModeButton& mode : modeButtons)
        addMode(mode);
}

void PricePreviewView::addMode(const ModeButton& mode) {
    const Vec2 center = mode.center(contentRect);
    const float side = mode.side(contentRect);
    const float textHeight = mode.row.captionHeight * side;
    // Shares of the button's side, counted down from its middle; 0.5 is the lower edge, so the fee
    // lies on the picture and the reward beneath it.
    const auto below = [&](float share) { return center - Vec2{0, share * side}; };
    const Vec2 feePlace = below(0.32f);
    const Vec2 rewardPlace = below(0.82f);

    addSprite(*this, mode.frame, center, square(side));
    addPriceTag(feePlace, rewardPlace, textHeight);

    const Rect feeCaption = addCaption("HELP_FEE", feePlace, textHeight, side);
    // A free mode has no amount of chips to show, so a word takes its place.
    if (mode.fee.empty())
        addLabel(*this, localize("PPV_FREE"), below(0.47f), textHeight);
    else
        addAmountUnder(feeCaption, mode.fee);

    addAmountUnder(addCaption("HELP_REWARD", rewardPlace, textHeight, side), mode.reward);
}

// The fee is written across the foot of the picture and the menu's own title, and could not be read without a ground.
void PricePreviewView::addPriceTag(Vec2 firstCaption, Vec2 lastCaption, float textHeight) {
    // For an online button of side 80 the text height is 16: the tag is 112 wide and reaches from
    // 16 to 92.8 below the button's middle. The 1.7 text heights at the foot leave room for the
    // reward's amount under its caption.
    const float width = 7 * textHeight;
    const float top = firstCaption.y + 0.6f * textHeight;
    const float bottom = lastCaption.y - 1.7f * textHeight;
    const Rect tag{firstCaption.x - width / 2, bottom, width, top - bottom};

    auto& ground = add<DrawNode>();
    // The rim is a larger rectangle beneath the tag. Its radius grows by the rim's width too,
    // which keeps the rim equally wide round the corners.
    ground.drawRoundedRect({tag.x - tagRim, tag.y - tagRim, tag.width + 2 * tagRim, tag.height + 2 * tagRim},
                           tagRadius + tagRim, tagRimColor);
    ground.drawRoundedRect(tag, tagRadius, tagColor);
}

Rect PricePreviewView::addCaption(std::string_view key, Vec2 position, float height, float buttonSide) {
    Label& caption = addLabel(*this, localize(key), position, height);
    caption.setOpacity(captionOpacity);
    addOrnaments(*this, caption, Size{0.0425f, 0.11f} * buttonSide);
    return caption.boundingBox();
}

void PricePreviewView::addAmountUnder(Rect caption, std::string_view amount) {
    // The box overlaps the lower half of the caption: for one 20 high with its foot at 100 it runs
    // from 70 to 110, so its middle is at 90, just under the text.
    addChipAmount(*this, std::string(amount),
                  {caption.x, caption.y - 1.5f * caption.height, caption.width, 2 * caption.height});
}

} // namespace solitaire
