/*
 * Builds the countdown strip in the menu, updates it each second and takes it down when the time
 * is up. start replaces a strip that is showing with a new one and hangs a timer on its label.
 * Each tick goes to updateTimeLeftText, which either refreshes the text and the bar or removes the
 * strip and calls ranOut_.
 */
#include "screens/reward/RewardCountdown.h"

#include "core/timeconversion.h"
#include "screens/counters.h"
#include "screens/reward/DailyStreak.h"
#include "ui/pictures.h"

#include <utility>

namespace solitaire {
namespace {

constexpr Color labelColor{135, 250, 91};
constexpr auto secondsPerDay = static_cast<float>(minutesPerDay * secondsPerMinute);

} // namespace

void RewardCountdown::start(std::int64_t minutes) {
    removeStrip();
    addStrip();
    rewardTimeLeft_ = minutes * secondsPerMinute;
    showTimeLeftForReward();
    // On the label, so that the timer goes with the strip.
    label_->run(every(1, [this] { updateTimeLeftText(); }));
}

void RewardCountdown::addStrip() {
    const Rect content = menu_.contentRect;
    const Size line = Size{0.38f, 0.007f} * content.width;

    Sprite& base = addSprite(menu_, "gift_line_bg.png", content.at(0.5f, 0.87f), line);
    base.setName("timeBase");

    bar_ = &menu_.addChild(std::make_shared<ProgressBar>("gift_line_active.png"), 1);
    bar_->setPosition(base.position());
    bar_->setScale({line.width / bar_->contentSize().width, base.scale().y});
    bar_->setName("timeProgress");

    Sprite& gift = addSprite(menu_, "gift_icon.png", content.at(0.68f, 0.875f), square(0.082f * content.width), 2);
    gift.setName("timeGift");

    label_ = &addLabel(menu_, "", content.at(0.5f, 0.89f), 0.02f * content.height);
    label_->setColor(labelColor);
    label_->setName("timeLabel");

    strip_ = {label_, &gift, bar_, &base};
}

void RewardCountdown::removeStrip() {
    // The list is emptied as it is read, so a call with no strip up removes nothing.
    for (Node* piece : std::exchange(strip_, {}))
        piece->removeFromParent();
    label_ = nullptr;
    bar_ = nullptr;
}

void RewardCountdown::updateTimeLeftText() {
    if (--rewardTimeLeft_ > 0) {
        showTimeLeftForReward();
        return;
    }
    // The strip goes first, as ranOut_ may lead to start again, whose new strip must stay.
    removeStrip();
    ranOut_();
}

// With 21600 seconds left, a quarter of a day, the bar stands at 75 percent.
void RewardCountdown::showTimeLeftForReward() {
    label_->setText(timeconversion::convertToTimeFormat(saturated(rewardTimeLeft_)));
    // More than a day is left when the server's clock has gone back; the bar then stays empty.
    bar_->setPercentage(100 * (1 - static_cast<float>(rewardTimeLeft_) / secondsPerDay));
}

} // namespace solitaire
