/*
 * Draws the selector's look: a translucent rounded track over the full width, with a rimmed marker
 * on the chosen segment.
 */
#include "compete/SelectRadioButton.h"

#include "core/colorutils.h"
#include "engine/scene/DrawNode.h"
#include "ui/RoundedView.h"
#include "ui/ornaments.h"

namespace solitaire {
namespace {

constexpr float cornerRadius = 6;
constexpr float markerInset = 3;
constexpr int markerZOrder = 50;
constexpr Color trackColor = ColorF{0.4f, 0.4f, 0.4f, 0.4f}.toBytes();

} // namespace

SelectRadioButton::SelectRadioButton(Rect frame) : TarqRadioButton(frame) {
    // The view's own fill stays clear, so that the track's colour is the one seen.
    setFill(transparent);
}

void SelectRadioButton::createSelectedIndex(int index) {
    const Rect chosen = segment(index);
    // The inset comes off both sides: a segment of 100 by 40 gets a marker of 94 by 34.
    const Size markerSize{chosen.width - 2 * markerInset, chosen.height - 2 * markerInset};
    auto& track = add<RoundedView>(cornerRadius, contentSize(), trackColor);
    auto& marker = track.addChild(std::make_shared<DrawNode>(), markerZOrder);
    marker.setContentSize(markerSize);
    marker.drawRoundedRect(Rect::of(markerSize), cornerRadius, colorutils::appBGColor());
    addControlRim(marker, cornerRadius);
    // The track holds the marker, and tick_ only points to it.
    tick_ = &marker;
    // With its anchor in the middle, the marker can be placed by the centre of a segment.
    tick_->setAnchor(anchor::middle);
    tick_->setPosition(chosen.center());
}

} // namespace solitaire
