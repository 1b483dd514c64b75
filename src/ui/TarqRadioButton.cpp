#include "ui/TarqRadioButton.h"

#include "core/colorutils.h"
#include "engine/scene/DrawNode.h"
#include "ui/pictures.h"

namespace solitaire {
namespace {

constexpr float gap = 2;
constexpr int tickZOrder = 50;

} // namespace

TarqRadioButton::TarqRadioButton(Rect frame) : LayerColor(colorutils::switchBackColor(), frame) {}

void TarqRadioButton::initOptions(const std::vector<Color>& colors, int selected) {
    selectedIndex_ = selected;
    segmentCount_ = static_cast<int>(colors.size());

    const float pitch = (contentSize().width - gap) / static_cast<float>(segmentCount_);
    Rect swatch{gap, gap, pitch - gap, contentSize().height - 2 * gap};
    auto& swatches = add<DrawNode>();
    for (const Color color : colors) {
        swatches.drawRect(swatch, color);
        swatch.x += pitch;
    }
    if (selected >= 0 && selected < segmentCount_)
        createSelectedIndex(selected);

    listenForTouches({.began = [this](const Touch& touch) { return covers(touch.location); },
                      .ended = [this](const Touch& touch) { tapped(touch.location); }});
}

Rect TarqRadioButton::segment(int index) const {
    const float width = contentSize().width / static_cast<float>(segmentCount_);
    return {static_cast<float>(index) * width, 0, width, contentSize().height};
}

void TarqRadioButton::tapped(Vec2 location) {
    if (!delegate || !covers(location))
        return;
    const int index = static_cast<int>(toLocal(location).x / segment(0).width);
    if (delegate->radioButtonSelected(index) && index != selectedIndex_)
        changeSelectedIndex(index);
}

void TarqRadioButton::createSelectedIndex(int index) {
    tick_ = &addSprite(*this, "tick.png", segment(index).center(), Size{0.6875f, 0.5125f} * contentSize().height,
                       tickZOrder);
}

void TarqRadioButton::changeSelectedIndex(int index) {
    selectedIndex_ = index;
    if (tick_)
        tick_->setPosition(segment(index).center());
    if (delegate)
        delegate->indexChanged(index);
}

void TarqRadioButton::addExtraViews(const std::vector<std::shared_ptr<Node>>& views) {
    int index = 0;
    for (const auto& view : views) {
        view->setAnchor(anchor::middle);
        view->setPosition(segment(index++).origin());
        addChild(view, frontmost);
    }
}

void TarqRadioButton::addDisabledForIndices(const std::vector<int>& indices) {
    for (const int index : indices)
        addSprite(*this, "lock.png", segment(index).center(), Size{0.376f, 0.552f} * contentSize().height);
}

} // namespace solitaire
