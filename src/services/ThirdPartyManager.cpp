/*
 * Passes events, ad requests and rating requests on to the host, AdMostManager and the rating
 * prompt. The static methods work through one shared instance, which holds the launch source and
 * the prompt. preload links that instance and the prompt both ways: showReview calls the prompt,
 * and the prompt's outcomes come back through the listener methods as logged events.
 */
#include "services/ThirdPartyManager.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Singleton.h"
#include "services/AdMostManager.h"
#include "services/Host.h"

#include <algorithm>
#include <array>
#include <utility>

namespace solitaire {
namespace {

constexpr int highestAdDraw = 100;
// The draws from 0 to 89 lead to an ad, the higher ones to none.
constexpr int highestDrawWithAd = 89;

/// A game event's kind is its action's place in this list.
constexpr std::array<std::string_view, 3> gameActions{"Game Begin", "Game Fail", "Game Success"};

void logReviewEvent(const char* outcome) {
    ThirdPartyManager::logEvent("REVIEW_EVENT", "Review", outcome);
}

} // namespace

ThirdPartyManager& ThirdPartyManager::getInstance() {
    return singleton<ThirdPartyManager>();
}

void ThirdPartyManager::preload(const std::function<ReviewPrompt&()>& reviewPrompt) {
    ThirdPartyManager& self = getInstance();
    host().startAnalytics({.applicationKey = KIT_KEY,
                           .applicationSecret = KIT_SECRET,
                           .trackingId = TRACKING_ID,
                           .store = "googleplay",
                           .debugging = false,
                           .dispatchSeconds = 30,
                           .advertisingTracking = true});
    // Only the address is kept, and nothing here deletes the prompt.
    self.reviewPrompt_ = &reviewPrompt();
    self.reviewPrompt_->setListener(&self);
}

void ThirdPartyManager::logEvent(const std::string& category, const std::string& action, const std::string& label,
                                 int value) {
    // The position found becomes the kind, so "Game Fail" is reported as 1. An action outside the
    // list, or another category, skips this report but is still sent to the host below.
    const auto gameAction = std::ranges::find(gameActions, action);
    if (category == "GAME_EVENT" && gameAction != gameActions.end())
        logGameEvents(label, static_cast<int>(gameAction - gameActions.begin()));

    host().trackEvent({category, action, label, value});
    if (!host().logEvent(category, action, label))
        logInfo("no method found");
}

void ThirdPartyManager::logScreen(const std::string& name) {
    host().trackScreen(name);
}

void ThirdPartyManager::setSourceOfAppLaunch(std::string source) {
    getInstance().sourceOfAppLaunch_ = std::move(source);
}

void ThirdPartyManager::sendSourceOfAppLaunch() {
    // Taking the source out and putting "None" back in one step is what makes a second call log
    // nothing.
    const std::string source = std::exchange(getInstance().sourceOfAppLaunch_, noSource);
    if (source != noSource)
        logEvent("NOTIFICATION_EVENT", "Daily Reward", source);
}

void ThirdPartyManager::showReview() {
    if (ReviewPrompt* prompt = getInstance().reviewPrompt_)
        prompt->show(false);
}

void ThirdPartyManager::showAdmobAd() {
    if (randomInt(0, highestAdDraw) <= highestDrawWithAd)
        AdMostManager::getInstance().showInterstitialAd();
}

void ThirdPartyManager::showIncentivizedAd() {
    AdMostManager::getInstance().showRewardedAd();
}

bool ThirdPartyManager::isIncentivizedAdAvaliable() {
    return AdMostManager::getInstance().isRewardedAdAvailable();
}

// The prompt calls this and the next two methods on the listener set in preload; each differs only
// in the outcome it logs.
void ThirdPartyManager::incentivizedReviewOnRate() {
    logReviewEvent("On_Rate");
}

void ThirdPartyManager::incentivizedReviewOnDecline() {
    logReviewEvent("On_Decline");
}

void ThirdPartyManager::incentivizedReviewOnShow() {
    logReviewEvent("On_Display");
}

} // namespace solitaire
