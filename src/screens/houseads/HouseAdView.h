// The tile of a house ad: a picture that hops now and then and opens a store page. Without its picture it still takes
// taps.
#pragma once

#include "engine/Engine.h"
#include "screens/houseads/HouseAdsConfig.h"

#include <functional>

namespace solitaire {

class HouseAdView final : public Node {
public:
    /// Called before the page is opened.
    using ClickCallback = std::function<void(HouseAdView& tile)>;

    /// The tile takes the ad's id as its tag, and its name.
    HouseAdView(const HouseAdObject& ad, Vec2 position, Size size, ClickCallback clicked);

private:
    void initWithURL(const std::string& imageUrl);
    void initOptions(const std::string& image, bool isSpriteFrame);
    void tapped();

    std::string url_;
    ClickCallback clicked_;
};

} // namespace solitaire
