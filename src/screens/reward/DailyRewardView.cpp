/*
 * Shows the five daily rewards, marks today's and pays it at the touch of a button. initOptions
 * builds the rows and ends with checkReward, which loads the streak, restarts a broken one,
 * colours the rows and adds the button. The button's tag carries the day to collectReward, which
 * loads the streak again, records the collection, pays, schedules the next reminders and removes
 * the popup.
 */
#include "screens/reward/DailyRewardView.h"

#include "core/Localization.h"
#include "engine/app/Device.h"
#include "screens/counters.h"
#include "screens/payOnceRecorded.h"
#include "services/LocalNotification.h"
#include "ui/ImageTextComponent.h"
#include "ui/pictures.h"

namespace solitaire {
namespace {

constexpr std::array<std::string_view, rewardDayCount> dayKeys{"DAILY_1ST", "DAILY_2ND", "DAILY_3RD", "DAILY_4TH",
                                                               "DAILY_5TH"};
constexpr Color collectedColor{0, 255, 0};
constexpr Color rowColor{12, 10, 28, 60};
constexpr Color todaysRowColor{168, 104, 20};
constexpr float rowRadius = 10;

/// In a popup of this size.
Rect rowBox(int day, Size popup) {
    const Size size{0.88f * popup.width, 0.11f * popup.height};
    const Vec2 corner = popup.at(0.5f, 0.78f - 0.13f * static_cast<float>(day)) - size.center();
    return {corner.x, corner.y, size.width, size.height};
}

struct Reminder {
    int id;
    std::string_view textKey;
    int secondsIntoWindow;
};

constexpr std::array reminders{Reminder{1, "DAILY_NOTIFICATION", 0}, Reminder{2, "DAILY_DONT_MISS", 22 * 3600}};

/// The device's clock stands in for the server's.
void scheduleReminders(DailyStreak streak) {
    for (const Reminder& reminder : reminders)
        LocalNotification::cancel(reminder.id);
    // The streak passed in already counts today's reward, so opensAt is the start of the next
    // window. If that is 3600 seconds away, the reminders come after 3600 and 82800 seconds, the
    // second two hours before the window closes.
    const std::int64_t untilWindow = streak.opensAt() * secondsPerMinute - device().secondsSinceEpoch();
    for (const Reminder& reminder : reminders)
        LocalNotification::show(localize(reminder.textKey), saturated(untilWindow + reminder.secondsIntoWindow),
                                reminder.id);
}

} // namespace

void DailyRewardView::initOptions(int now) {
    buildFrame();
    addLabel(*this, localize("DAILY_TITLE"), contentSize().at(0.5f, 0.92f), 0.09f * contentSize().height);
    // Added ahead of the rows so that their labels lie over it; checkReward draws the boxes, once
    // today's row is known.
    rowGrounds_ = &add<DrawNode>();
    for (int day = 0; day < rewardDayCount; ++day)
        addRow(day);
    checkReward(now);
}

void DailyRewardView::addRow(int day) {
    const Size size = contentSize();
    const float middle = rowBox(day, size).center().y;

    Label& name = addLabel(*this, localize(dayKeys[day]), {0.12f * size.width, middle}, 0.075f * size.height);
    name.setAnchor(anchor::left);
    name.setColor(white);

    const float height = 0.13f * size.width;
    const Rect frame{0.67f * size.width, middle - height / 2, 0.28f * size.width, height};
    dayLabels_[day] = &addChipAmount(*this, std::to_string(rewardForDay(day)), frame).label();
}

void DailyRewardView::checkReward(int now) {
    DailyStreak streak = DailyStreak::load();
    if (streak.hasBegun())
        logInfo("consecutive came %d", streak.collected);
    // With start 1000 and 2 collected, the window opens at 3880 and the streak is broken from 5320
    // on. The new streak is saved here because collectReward reads it from storage; it stands at
    // day 0 and is due at once.
    if (streak.isBroken(now)) {
        streak = {.start = now};
        streak.save();
    }

    // Stays at the last row once that is reached: 7 collected gives day 4, and 500 chips again.
    const int today = streak.day();
    for (int day = 0; day < today; ++day)
        dayLabels_[day]->setColor(collectedColor);
    dayLabels_[today]->setColor(white);
    for (int day = 0; day < rewardDayCount; ++day)
        rowGrounds_->drawRoundedRect(rowBox(day, contentSize()), rowRadius, day == today ? todaysRowColor : rowColor);

    const float width = contentSize().width;
    addButton(*this,
              {.frame = "btn_action.png",
               .position = Vec2{0.5f, 0.09f} * width,
               .size = Size{0.81f, 0.09f} * width,
               .title = localize("DAILY_COLLECT"),
               .tag = today,
               .zOrder = 2},
              [this](TarqButton& button) { collectReward(button); });
}

void DailyRewardView::collectReward(TarqButton& button) {
    // The amount goes by the day on the button, since the streak below has already moved on to the
    // next one.
    const int today = button.tag();
    button.setVisible(false);
    button.isTouchable(false, false);
    // The chips are paid once the streak is on disk: a kill in between costs the player this one reward, where the
    // other order would offer it again at the next start. A streak that cannot be saved pays nothing.
    const DailyStreak streak = DailyStreak::load().afterCollecting();
    streak.save();
    payOnceRecorded(rewardForDay(today), "daily reward");
    dayLabels_[today]->setColor(collectedColor);
    scheduleReminders(streak);
    removeFromParent();
}

} // namespace solitaire
