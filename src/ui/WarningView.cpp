#include "ui/WarningView.h"

#include "core/Localization.h"
#include "core/colorutils.h"
#include "core/nameutils.h"
#include "engine/scene/OutlineLabel.h"

namespace solitaire {

void WarningView::initOptions(WarningType type, TarqButtonCallback callback, int buttonCount,
                              std::string_view argument) {
    buildFrame();
    callback_ = std::move(callback);

    const std::string key = "W_TYPE_" + std::to_string(static_cast<int>(type));
    const std::string text = type >= WarningType::BuyColor ? localize(key, argument) : localize(key);
    const Size box = Size{0.85f, 0.4f} * contentSize().width;
    auto& label = addChild(
        std::make_shared<OutlineLabel>(nameutils::getTTFFont(), nameutils::getFontSizeForClass(3), text, box), 1);
    label.setPosition(contentSize().at(0.5f, 0.65f));
    label.setColor(colorutils::appYellowColor());

    if (buttonCount > 0)
        lastButton_ = &addAnswer("okey.png", buttonCount == 1 ? 0.5f : 0.88f, okTag);
    if (buttonCount > 1)
        lastButton_ = &addAnswer("btn_close.png", 0.12f, closeTag);
}

TarqButton& WarningView::addAnswer(std::string_view frame, float across, int tag) {
    const float width = contentSize().width;
    return addButton(*this,
                     {.frame = frame,
                      .position = Vec2{across, 0.12f} * width,
                      .size = square(0.12f * width),
                      .tag = tag,
                      .zOrder = 2},
                     callback_);
}

void WarningView::clicked(Vec2 location) {
    if (!lastButton_)
        return;
    stopAnswering();
    if (!covers(location) && callback_)
        callback_(*lastButton_);
}

Size dialogSize(const TarqBaseLayer& screen) {
    return Size{0.8f, 0.5f} * screen.contentRect.width;
}

WarningView& addWarning(TarqBaseLayer& screen, WarningType type, int buttonCount, TarqButtonCallback callback) {
    auto& warning = addPopup<WarningView>(screen, dialogSize(screen));
    warning.initOptions(type, std::move(callback), buttonCount);
    return warning;
}

} // namespace solitaire
