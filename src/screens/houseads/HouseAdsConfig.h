// The house ads and the limits on showing them, as their configuration gives them. Whatever is missing there, or of
// another type, reads as 0, false or empty.
#pragma once

#include "engine/io/Json.h"
#include "services/Prelude.h"

#include <optional>
#include <string>
#include <vector>

namespace solitaire {

struct HouseAdObject {
    explicit HouseAdObject(Json ad);

    int id;
    int priority; ///< Its weight in the draw; never negative.
    std::string name;
    std::string url;
    std::string bundle_identifier;
    bool use_local_image;
    bool is_sprite_frame;
    std::string local_image_path; ///< Empty if the configured one leads out of the app's assets.
    std::string image_url;
};

struct HouseAdsConfig {
    bool hasPlatforms = false; ///< Without both "ios" and "android", nothing else is read.
    int launchLimit = 0;       ///< The first launch that may show an ad.
    int maxShows = 0;          ///< Launches with an ad before a pause.
    int hourGap = 0;           ///< The length of that pause.
    int launchGap = 0;         ///< From one launch with an ad to the next.
    std::vector<HouseAdObject> ads{};
};

/// Nothing if the text is not JSON.
std::optional<HouseAdsConfig> parseHouseAdsConfig(std::string_view text);

} // namespace solitaire
