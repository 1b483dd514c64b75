#include "ui/TarqPickerView.h"

#include "engine/scene/ClippingNode.h"
#include "ui/nodeutils.h"

#include <algorithm>
#include <cmath>

namespace solitaire {
namespace {

constexpr float itemShare = 0.75f; // of the picker's height
constexpr float snapSeconds = 0.2f;

} // namespace

TarqPickerView::TarqPickerView(Rect frame) : LayerColor(transparent, frame) {}

void TarqPickerView::initOptions(const std::vector<std::string>& frames, int selected) {
    auto& window = add<ClippingNode>();
    window.stencil().drawRect(Rect::of(contentSize()), white);
    for (const std::string& frame : frames)
        items_.push_back(&window.add<Sprite>(frame));

    nodeutils::set_height(item(0), itemShare * contentSize().height);
    baseScale_ = item(0).scale().y;
    selectedIndex_ = selected;
    const float spacing = item(0).boundingBox().width;
    float x = middle() - static_cast<float>(selected) * spacing;
    for (Sprite* each : items_) {
        each->setPosition({x, contentSize().height / 2});
        dress(*each, x);
        x += spacing;
    }

    listenForTouches({.began = [this](const Touch& touch) { return grab(touch.location); },
                      .moved = [this](const Touch& touch) { drag(touch.delta().x); },
                      .ended = [this](const Touch&) { snap(); }});
}

void TarqPickerView::dress(Sprite& item, float x) const {
    const float nearness = middle() / (middle() + std::abs(middle() - x));
    item.setScale(baseScale_ * nearness);
    item.setOpacity(static_cast<int>(255 * nearness));
}

bool TarqPickerView::grab(Vec2 location) {
    if (!covers(location))
        return false;
    for (Sprite* each : items_)
        each->stopAllActions();
    return true;
}

void TarqPickerView::drag(float distance) {
    // Neither end goes past the middle.
    const float shift =
        std::clamp(distance, middle() - items_.back()->position().x, middle() - items_.front()->position().x);
    for (Sprite* each : items_) {
        each->setPosition(each->position() + Vec2{shift, 0});
        dress(*each, each->position().x);
    }
}

void TarqPickerView::snap() {
    const auto nearest =
        std::ranges::min_element(items_, {}, [this](Sprite* each) { return std::abs(middle() - each->position().x); });
    selectedIndex_ = static_cast<int>(nearest - items_.begin());
    const Vec2 shift{middle() - (*nearest)->position().x, 0};
    for (Sprite* each : items_) {
        const Vec2 target = each->position() + shift;
        dress(*each, target.x);
        each->run(moveTo(snapSeconds, target));
    }
    if (delegate)
        delegate->pickerViewIndexChanged(tag(), selectedIndex_);
}

} // namespace solitaire
