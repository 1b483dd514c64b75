#include "screens/review/IncentivizedReview.h"

#include "core/FileOperation.h"
#include "engine/app/Device.h"
#include "engine/base/Singleton.h"
#include "engine/scene/Scene.h"
#include "screens/counters.h"
#include "screens/payOnceRecorded.h"
#include "screens/review/RateView.h"

namespace solitaire {
namespace {

constexpr std::string_view launchesKey = "IR_NumberOfLaunch";
constexpr std::string_view eventsKey = "IR_SignificantEventCount";
constexpr std::string_view reminderKey = "IR_InReminderMode";
constexpr std::string_view ratedKey = "IR_UserRated";

void startCycleIfVersionIsNew() {
    UserDefaults& defaults = userDefaults();
    const std::string isNewKey = "IR_" + device().appVersion;
    if (!defaults.getBool(isNewKey, true))
        return;
    defaults.setBool(isNewKey, false);
    defaults.setInt(launchesKey, 1);
    defaults.setBool(reminderKey, false);
    defaults.setInt(eventsKey, 0);
    defaults.setBool(ratedKey, false);
}

} // namespace

IncentivizedReview& IncentivizedReview::getInstance() {
    auto& instance = singleton<IncentivizedReview>();
    startCycleIfVersionIsNew();
    return instance;
}

IncentivizedReview::IncentivizedReview() {
    const auto config = parseReviewConfig(FileOperation::readBundledFile("review_config.json"));
    if (!config)
        return;
    config_ = *config;
    inReminderMode_ = userDefaults().getBool(reminderKey);
    addToCounter(launchesKey);
    logInfo("LL: %d  UEL: %d LFR: %d RW: %d URL: %s", config_.launchLimit, config_.userEventLimit,
            config_.launchForReminding, config_.reward, config_.url.c_str());
}

void IncentivizedReview::show(bool force) {
    if (!force) {
        userMadeSignificantEvent(1);
        if (!isTimeToAsk())
            return;
    }
    // On the root scene, so that it outlasts the screen below it.
    director()
        .runningScene()
        ->addChild(std::make_shared<RateView>(), frontmost)
        .initOptions(config_.reward, [this](bool rate) { userChoseOption(rate); });
    if (!force && listener_)
        listener_->incentivizedReviewOnShow();
}

void IncentivizedReview::userMadeSignificantEvent(int count) {
    addToCounter(eventsKey, count);
}

bool IncentivizedReview::isTimeToAsk() const {
    // Nobody is to be paid for a rating that they cannot give.
    if (!Device::canOpen(config_.url)) {
        logInfo("no store page to rate on");
        return false;
    }
    // A rating noted only for this run would be paid again in the next, and one paid only for this run never.
    if (!canPayRecorded()) {
        logInfo("the rating or its reward cannot be saved now");
        return false;
    }
    if (userDefaults().getBool(ratedKey)) {
        logInfo("is already rated");
        return false;
    }
    if (const int events = userDefaults().getInt(eventsKey); events < config_.userEventLimit) {
        logInfo("significant event needed %d", events);
        return false;
    }
    const int needed = inReminderMode_ ? config_.launchForReminding : config_.launchLimit;
    if (const int launches = userDefaults().getInt(launchesKey); launches < needed) {
        logInfo("number of launches needed for %s %d %d", inReminderMode_ ? "reminding" : "rate", launches, needed);
        return false;
    }
    return true;
}

void IncentivizedReview::userChoseOption(bool rate) {
    rate ? rated() : declined();
}

void IncentivizedReview::rated() {
    if (listener_)
        listener_->incentivizedReviewOnRate();
    // The reward is paid once the rating is noted on disk: a kill in between costs the reward, and never offers it a
    // second time.
    userDefaults().setBool(ratedKey, true);
    if (!config_.url.empty())
        device().openUrl(config_.url);
    payOnceRecorded(config_.reward, "reward for rating");
}

void IncentivizedReview::declined() {
    if (listener_)
        listener_->incentivizedReviewOnDecline();
    userDefaults().setBool(reminderKey, true);
    userDefaults().setInt(eventsKey, 0);
    userDefaults().setInt(launchesKey, 0);
}

} // namespace solitaire
