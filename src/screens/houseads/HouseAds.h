// Tiles that promote the maker's other apps. Counters in the user defaults decide whether a launch may show one; the ad
// is drawn by weight, among the apps that are not installed, and stays the same for the whole launch.
#pragma once

#include "screens/houseads/HouseAdView.h"
#include "screens/houseads/HouseAdsConfig.h"

namespace solitaire {

class HouseAdsListener {
public:
    virtual ~HouseAdsListener() = default;
    /// The tile is ready to be added to a screen.
    virtual void houseAdOnShow(std::shared_ptr<Node> tile) = 0;
    virtual void houseAdOnClick(Node& tile) = 0;
    virtual void houseAdHasConfigError() = 0;
};

namespace check {
bool isAppInstalled(const std::string& bundleId);
} // namespace check

class HouseAds {
public:
    static HouseAds& getInstance();
    /// Counts the launch and reads the configuration.
    HouseAds();

    HouseAdsListener* listener = nullptr;

    /// Offers the listener a tile, if this launch may show one and the screen of that name is showing.
    void show(Vec2 position, Size size, std::string_view sceneName);

private:
    void configure();
    void endPauseIfOver();
    bool isLaunchGapOver() const;
    bool mayShow() const;
    void showAd(std::string_view sceneName, std::shared_ptr<HouseAdView> view);
    void houseAdClickCallback(HouseAdView& view);

    HouseAdsConfig config_; ///< Without the ads of installed apps.
    int launchNumber_;
    int shows_; ///< Launches with an ad since the last pause.
    int lastLaunchWithAd_;
    const HouseAdObject* chosen_ = nullptr;
    bool countPending_ = true;
    bool clicked_ = false;
};

} // namespace solitaire
