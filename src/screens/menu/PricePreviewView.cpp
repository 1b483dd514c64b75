#include "screens/menu/PricePreviewView.h"

#include "core/Localization.h"
#include "screens/menu/ModeButton.h"
#include "ui/ImageTextComponent.h"
#include "ui/ornaments.h"
#include "ui/pictures.h"

namespace solitaire {
namespace {

constexpr Color backdrop{40, 40, 40, 220};
constexpr int captionOpacity = 200;

} // namespace

PricePreviewView::PricePreviewView() {
    addTouchHandler(true);
    add<LayerColor>(backdrop);
    for (const ModeButton& mode : modeButtons)
        addMode(mode);
}

void PricePreviewView::addMode(const ModeButton& mode) {
    const Vec2 center = mode.center(contentRect);
    const float side = mode.side(contentRect);
    const float textHeight = mode.row.captionHeight * side;
    const auto below = [&](float share) { return center - Vec2{0, share * side}; };

    addSprite(*this, mode.frame, center, square(side));

    const Rect feeCaption = addCaption("HELP_FEE", below(0.32f), textHeight, side);
    if (mode.fee.empty())
        addLabel(*this, localize("PPV_FREE"), below(0.47f), textHeight);
    else
        addAmountUnder(feeCaption, mode.fee);

    addAmountUnder(addCaption("HELP_REWARD", below(0.82f), textHeight, side), mode.reward);
}

Rect PricePreviewView::addCaption(std::string_view key, Vec2 position, float height, float buttonSide) {
    Label& caption = addLabel(*this, localize(key), position, height);
    caption.setOpacity(captionOpacity);
    addOrnaments(*this, caption, Size{0.0425f, 0.11f} * buttonSide);
    return caption.boundingBox();
}

void PricePreviewView::addAmountUnder(Rect caption, std::string_view amount) {
    addChipAmount(*this, std::string(amount),
                  {caption.x, caption.y - 1.5f * caption.height, caption.width, 2 * caption.height});
}

} // namespace solitaire
