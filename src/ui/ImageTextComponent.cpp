/*
 * Sizes text and icon from the component's height, then places both from the measured width of the
 * text. `initOptions` creates the two nodes on its first call and must run before the other
 * methods, which use them unchecked.
 */
#include "ui/ImageTextComponent.h"

#include "core/colorutils.h"
#include "core/nameutils.h"
#include "ui/nodeutils.h"
#include "ui/pictures.h"

namespace solitaire {
namespace {

constexpr float textShare = 0.7f; // of the component's height
constexpr float iconShare = 0.7f; // of the text's height

} // namespace

ImageTextComponent::ImageTextComponent(Rect frame) : LayerColor(transparent, frame) {}

void ImageTextComponent::initOptions(std::string_view iconFrame, std::string text, Color color,
                                     std::string_view fontFile) {
    const float textHeight = textShare * contentSize().height;
    if (!label_) {
        label_ = &add<Label>(fontFile, "");
        label_->setColor(color);
        nodeutils::set_height(*label_, textHeight);
        icon_ = &add<Sprite>();
        icon_->setName("image");
    }
    icon_->showFrame(iconFrame);
    // Set on each call, since another frame may have another height.
    nodeutils::set_height(*icon_, iconShare * textHeight);
    setText(std::move(text));
}

void ImageTextComponent::setText(std::string text) {
    label_->setText(std::move(text));
    const float textWidth = label_->boundingBox().width;
    const float slot = textShare * contentSize().height;
    // At a height of 100 the slot is 70, so the text's centre moves 42 to the left. With a text
    // 130 wide, the icon's centre lies 100 to the right of that. The width must be measured after
    // the new text is set.
    const Vec2 textCenter = contentSize().center() - Vec2{0.6f * slot, 0};
    label_->setPosition(textCenter);
    icon_->setPosition(textCenter + Vec2{(textWidth + slot) / 2, 0});
}

void ImageTextComponent::runAction(const Action& action) {
    label_->run(action);
    icon_->run(action);
}

ImageTextComponent& addChipAmount(Node& parent, std::string text, Rect frame) {
    auto& amount = parent.add<ImageTextComponent>(frame);
    amount.initOptions(coinFrame, std::move(text), colorutils::appYellowColor(), nameutils::getBMFont());
    return amount;
}

} // namespace solitaire
