/*
 * Passes each ad request straight to the host; the manager's own state is just the public listener
 * pointers, which none of these calls reads.
 */
#include "services/AdMostManager.h"

#include "engine/base/Singleton.h"
#include "services/Host.h"

namespace solitaire {

AdMostManager& AdMostManager::getInstance() {
    return singleton<AdMostManager>();
}

void AdMostManager::showInterstitialAd() {
    host().showInterstitialAd();
}

void AdMostManager::showRewardedAd() {
    host().showRewardedAd();
}

bool AdMostManager::isRewardedAdAvailable() {
    return host().isRewardedAdAvailable();
}

} // namespace solitaire
