#include "compete/SelectRadioButton.h"

#include "core/colorutils.h"
#include "ui/RoundedView.h"

namespace solitaire {
namespace {

constexpr float cornerRadius = 6;
constexpr float markerInset = 3;
constexpr int markerZOrder = 50;
constexpr Color trackColor = ColorF{0.4f, 0.4f, 0.4f, 0.4f}.toBytes();

} // namespace

SelectRadioButton::SelectRadioButton(Rect frame) : TarqRadioButton(frame) {
    setFill(transparent);
}

void SelectRadioButton::createSelectedIndex(int index) {
    const Rect chosen = segment(index);
    const Size markerSize{chosen.width - 2 * markerInset, chosen.height - 2 * markerInset};
    auto& track = add<RoundedView>(cornerRadius, contentSize(), trackColor);
    tick_ = &track.addChild(std::make_shared<RoundedView>(cornerRadius, markerSize, colorutils::appBGColor()),
                            markerZOrder);
    tick_->setAnchor(anchor::middle);
    tick_->setPosition(chosen.center());
}

} // namespace solitaire
