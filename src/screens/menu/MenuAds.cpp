/*
 * Turns the calls of the house ads and the ad network into chips, button states and log events.
 * Between startListening and stopListening this object is the listener for all three roles; the
 * house ad's tile comes back through houseAdOnShow after showHouseAd has named its place. A
 * video's reward ends in payForVideo, with or without a menu.
 */
#include "screens/menu/MenuAds.h"

#include "core/Player.h"
#include "core/SoundPlayer.h"
#include "services/ThirdPartyManager.h"

#include <utility>

namespace solitaire {
namespace {

constexpr int chipsForVideo = 50;
constexpr float secondsAfterClick = 1;

void logHouseAdEvent(const std::string& action, const std::string& label) {
    ThirdPartyManager::logEvent("HouseAds", action, label);
}

/// A video pays its fixed amount, whatever amount the network names.
void payForVideo() {
    Player::getInstance().chipChanged(chipsForVideo);
    SoundPlayer::playSound(SoundNames::Purchase2);
}

struct PayerWithoutMenu final : AdMostRewardedAdListener {
    void rewardedOnReward(int /*amount*/) override { payForVideo(); }
};

} // namespace

AdMostRewardedAdListener& MenuAds::payerWhileNoMenuListens() {
    // Built on the first call and kept until the program ends, so the reference outlives every
    // menu.
    static PayerWithoutMenu payer;
    return payer;
}

void MenuAds::startListening() {
    HouseAds::getInstance().listener = this;
    AdMostManager::getInstance().interstitialListener = this;
    AdMostManager::getInstance().rewardedListener = this;
}

void MenuAds::stopListening() {
    // The three pointers differ in type, so `auto` lets `this` convert to the right base before
    // the comparison, and the reference makes the clearing reach the manager's own pointer.
    const auto giveUp = [this](auto*& listener) {
        if (listener == this)
            listener = nullptr;
    };
    giveUp(HouseAds::getInstance().listener);
    giveUp(AdMostManager::getInstance().interstitialListener);
    giveUp(AdMostManager::getInstance().rewardedListener);
}

void MenuAds::rewardedOnReady(const std::string& /*message*/) {
    freeChipsButton_.isTouchable(true, true);
}

void MenuAds::rewardedOnDismiss(const std::string& /*message*/) {
    freeChipsButton_.isTouchable(false, true);
}

void MenuAds::rewardedOnReward(int /*amount*/) {
    payForVideo();
}

void MenuAds::showHouseAd() {
    const float width = menu_.contentRect.width;
    HouseAds::getInstance().show({0.1f * width, menu_.contentSize().height - 0.45f * width}, square(0.2f * width),
                                 menu_.name());
}

void MenuAds::houseAdOnShow(std::shared_ptr<Node> tile) {
    // exchange returns the old value: the first tile finds false and goes on, a later one is
    // dropped unlogged.
    if (std::exchange(houseAdShown_, true))
        return;
    logHouseAdEvent("onShow", menu_.addChild(std::move(tile)).name());
}

void MenuAds::houseAdOnClick(Node& tile) {
    // The tile stays for a second after the click. houseAdShown_ remains true, so no other follows
    // it in this menu.
    tile.run(sequence(delay(secondsAfterClick), removeSelf()));
    logHouseAdEvent("onClick", tile.name());
}

void MenuAds::houseAdHasConfigError() {
    logHouseAdEvent("onError", "fileReadError");
}

} // namespace solitaire
