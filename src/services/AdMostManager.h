// Interstitials and rewarded videos, and who hears of them. The host delivers the events on the main thread.
#pragma once

#include "services/Prelude.h"

#include <string>

namespace solitaire {

class AdMostRewardedAdListener {
public:
    virtual ~AdMostRewardedAdListener() = default;

    virtual void rewardedOnDismiss(const std::string& /*message*/) {}
    virtual void rewardedOnShow(const std::string& /*message*/) {}
    virtual void rewardedOnReady(const std::string& /*message*/) {}
    virtual void rewardedOnFail(int /*errorCode*/) {}
    virtual void rewardedOnComplete(const std::string& /*message*/) {}
    virtual void rewardedOnReward(int /*amount*/) {}
};

class AdMostInterstitalAdListener {
public:
    virtual ~AdMostInterstitalAdListener() = default;

    virtual void interstitialOnDismiss(const std::string& /*message*/) {}
    virtual void interstitialOnShow(const std::string& /*message*/) {}
    virtual void interstitialOnReady(const std::string& /*message*/) {}
    virtual void interstitialOnFail(int /*errorCode*/) {}
};

class AdMostManager {
public:
    static AdMostManager& getInstance();

    void showInterstitialAd();
    void showRewardedAd();
    bool isRewardedAdAvailable();

    /// Who hears of rewarded videos now: the screen that listens, or else the stand-by.
    AdMostRewardedAdListener* rewardedAudience() const { return rewardedListener ? rewardedListener : rewardedStandBy; }

    /// Not owned. Events that come while nobody listens are dropped, but for the stand-by's.
    AdMostRewardedAdListener* rewardedListener = nullptr;
    AdMostInterstitalAdListener* interstitialListener = nullptr;
    /// Not owned. Hears the rewarded-video events that come while no screen listens: a video watched to the end has
    /// earned its reward even when the network tells of it after the player has left the screen that asked.
    AdMostRewardedAdListener* rewardedStandBy = nullptr;
};

} // namespace solitaire
