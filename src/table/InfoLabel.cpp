/*
 * Keeps two independent labels on the table: a message line, which is rebuilt for each new
 * message, and a target, which is created once shown and then only moved. Sizes are mostly shares
 * of the table's width, and each text is fitted into its room.
 */
#include "table/InfoLabel.h"

#include "core/Localization.h"
#include "table/layers.h"
#include "ui/pictures.h"

#include <algorithm>

namespace solitaire {
namespace {

constexpr float noHintSeconds = 2.5f;
constexpr float widestShare = 0.95f;
constexpr int targetMoveTag = 1;

Vec2 targetHome(Rect content) {
    return content.origin() + Vec2{0.5f, 0.3f} * content.width;
}

} // namespace

void InfoLabel::showNoHint() {
    // The label stays set after its text has been blanked, so a second call does nothing, nor does
    // one after another message.
    if (label_)
        return;
    const auto [width, height] = table_.contentSize();
    replace(localize("GAME_HINT"), 0.3f, {widestShare * width, 0.06f * height}, layers::infoText);
    // The timer goes with this label, so it cannot blank a later message.
    label_->run(after(noHintSeconds, [label = label_] { label->setText(""); }));
}

void InfoLabel::showWinningDealResult(bool won) {
    replace(resultText(won), 0.35f, Size{widestShare, 0.12f} * table_.contentRect.width, layers::infoText);
}

void InfoLabel::showCountdown(std::string text, int zOrder) {
    replace(std::move(text), 0.3f, square(0.8f * table_.contentSize().width), zOrder);
}

void InfoLabel::showTarget(const std::string& score) {
    const Size room = Size{0.6f, 0.12f} * table_.contentRect.width;
    target_ =
        &addLabel(table_, localize("GAME_BEAT", score), targetHome(table_.contentRect), room.height, layers::infoText);
    fitInto(*target_, room);
}

void InfoLabel::keepTargetBelow(std::optional<float> ceiling) {
    if (!target_)
        return;
    Vec2 place = targetHome(table_.contentRect);
    // The label is placed by its centre, hence the half height: with a home at 300, a ceiling of
    // 280 and a height of 120, it goes to 220. Without a ceiling it returns home.
    if (ceiling)
        place.y = std::min(place.y, *ceiling - target_->boundingBox().height / 2);
    // The shared tag lets a new move replace one still under way.
    target_->restart(moveTo(0.2f, place), targetMoveTag);
}

void InfoLabel::replace(std::string text, float up, Size room, int zOrder) {
    if (label_)
        label_->removeFromParent();
    label_ = &addLabel(table_, std::move(text), table_.contentSize().at(0.5f, up), room.height, zOrder);
    fitInto(*label_, room);
}

std::string resultText(bool won) {
    return localize(won ? "GAME_WON" : "GAME_LOST");
}

} // namespace solitaire
