// The menu's side of the ads: it pays for rewarded videos and gives the house ad its place.
#pragma once

#include "screens/houseads/HouseAds.h"
#include "services/AdMostManager.h"
#include "ui/TarqBaseLayer.h"
#include "ui/TarqButton.h"

namespace solitaire {

class MenuAds final : public HouseAdsListener, public AdMostRewardedAdListener, public AdMostInterstitalAdListener {
public:
    MenuAds(TarqBaseLayer& menu, TarqButton& freeChipsButton) : menu_(menu), freeChipsButton_(freeChipsButton) {}

    void startListening();
    /// Gives up only the roles that a newer menu has not taken over.
    void stopListening();
    void showHouseAd();

    void rewardedOnReady(const std::string& message) override;
    void rewardedOnDismiss(const std::string& message) override;
    void rewardedOnReward(int amount) override;

    void houseAdOnShow(std::shared_ptr<Node> tile) override;
    void houseAdOnClick(Node& tile) override;
    void houseAdHasConfigError() override;

    /// Pays for the videos whose reward comes while no menu listens: the phone's network may tell of one only once
    /// the player has left the menu that asked for it.
    static AdMostRewardedAdListener& payerWhileNoMenuListens();

private:
    TarqBaseLayer& menu_;
    TarqButton& freeChipsButton_;
    bool houseAdShown_ = false;
};

} // namespace solitaire
