/*
 * Turns the JSON text into the limits and the list of ads. parseHouseAdsConfig() tells three
 * results apart: nothing for unreadable text, a default config if a platform is absent, and
 * otherwise a filled one. The small readers at the top replace a missing or mistyped value with a
 * default, so one bad field does not spoil the rest.
 */
#include "screens/houseads/HouseAdsConfig.h"

#include <algorithm>

namespace solitaire {
namespace {

int numberOf(Json value) {
    return value.asInt().value_or(0);
}

bool flagOf(Json value) {
    return value.asBool().value_or(false);
}

std::string textOf(Json value) {
    return value.asString().value_or("");
}

// The slash put in front lets one search also find a path that starts with "../". "../a.png" and
// "b/../a.png" become empty, while "b/a..png" is kept.
std::string assetNameOf(Json value) {
    const std::string path = textOf(value);
    const bool leadsOut = path.starts_with('/') || ('/' + path).find("/../") != std::string::npos;
    return leadsOut ? "" : path;
}

} // namespace

// A negative priority becomes 0, because the draw in HouseAds relies on sums that never fall.
HouseAdObject::HouseAdObject(Json ad)
    : id(numberOf(ad["id"])), priority(std::max(numberOf(ad["priority"]), 0)), name(textOf(ad["name"])),
      url(textOf(ad["url"])), bundle_identifier(textOf(ad["bundle_identifier"])),
      use_local_image(flagOf(ad["image"]["use_local_image"])), is_sprite_frame(flagOf(ad["image"]["is_sprite_frame"])),
      local_image_path(assetNameOf(ad["image"]["local_image_path"])), image_url(textOf(ad["image"]["image_url"])) {}

std::optional<HouseAdsConfig> parseHouseAdsConfig(std::string_view text) {
    const JsonDocument document(text);
    if (!document.root().exists())
        return std::nullopt;
    // The limits and the ads come from "android" alone; "ios" only has to exist.
    const Json android = document.root()["android"];
    if (!android.exists() || !document.root()["ios"].exists())
        return HouseAdsConfig{};

    HouseAdsConfig config{.hasPlatforms = true,
                          .launchLimit = numberOf(android["LaunchLimit"]),
                          .maxShows = numberOf(android["NumberOfAdShowsInConsecutiveSessions"]),
                          .hourGap = numberOf(android["GapBetweenAdsInHours"]),
                          .launchGap = numberOf(android["GapBetweenAdsInSessions"])};
    for (const Json ad : android["ads"].elements())
        config.ads.emplace_back(ad);
    return config;
}

} // namespace solitaire
