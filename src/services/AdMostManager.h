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

    /// Not owned. Events that come while nobody listens are dropped.
    AdMostRewardedAdListener* rewardedListener = nullptr;
    AdMostInterstitalAdListener* interstitialListener = nullptr;
};

} // namespace solitaire
