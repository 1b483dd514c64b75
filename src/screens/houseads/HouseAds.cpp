/*
 * Decides from stored counters and a configuration whether this launch may show an ad, draws one
 * and hands its tile to the listener. The constructor counts the launch and then calls
 * configure(), which reads the limits, ends a pause that is over and drops ads for installed apps.
 * Later show() asks mayShow(), draws on the first call only, and lets showAd() check the scene and
 * record the show. A tap on a tile sets clicked_, which stops further tiles until the next launch.
 */
#include "screens/houseads/HouseAds.h"

#include "core/FileOperation.h"
#include "engine/app/Device.h"
#include "engine/base/Singleton.h"
#include "engine/scene/Scene.h"
#include "screens/counters.h"
#include "services/Host.h"

#include <utility>

namespace solitaire {
namespace {

constexpr std::string_view launchesKey = "LaunchLimit";
constexpr std::string_view showsKey = "numberOfAds";
constexpr std::string_view lastHourKey = "lastAdTime";
constexpr std::string_view lastLaunchKey = "lastSessionWithAd";

// Whole hours, rounded down: 7199 seconds give 1 and 7200 give 2.
int currentHour() {
    return saturated(device().secondsSinceEpoch() / 3600);
}

/// Details that have been put beside the saves hold over the bundled file, except in a version's first launch.
std::string configurationText() {
    constexpr std::string_view bundledFile = "house_ads_config.json";
    constexpr std::size_t shortestText = 10;

    // The key contains the version, so a new version finds no flag and gets the default of true.
    // It is cleared at once, before any file is read.
    const std::string isNewKey = device().appVersion + "house_ads";
    const bool isNewVersion = userDefaults().getBool(isNewKey, true);
    userDefaults().setBool(isNewKey, false);

    std::string text = isNewVersion ? FileOperation::readBundledFile(bundledFile)
                                    : FileOperation::readFromFile("house_ads_details.json", false);
    // A missing or almost empty file counts as no configuration.
    if (text.size() >= shortestText)
        return text;
    logInfo("bundled file read");
    return FileOperation::readBundledFile(bundledFile);
}

/// There must be at least one ad.
const HouseAdObject& drawByWeight(const std::vector<HouseAdObject>& ads) {
    // The running sums never fall, since no priority is negative, and lower_bound needs that
    // order. Priorities 2, 0 and 3 give 2, 2 and 5, so a draw of 2 picks the first ad and a draw
    // of 4 the third. No draw exceeds the last sum, so an ad is found.
    std::vector<int> runningSums;
    runningSums.reserve(ads.size());
    std::int64_t sum = 0;
    for (const HouseAdObject& ad : ads)
        runningSums.push_back(saturated(sum += ad.priority));
    return ads[std::ranges::lower_bound(runningSums, randomInt(0, runningSums.back())) - runningSums.begin()];
}

} // namespace

bool check::isAppInstalled(const std::string& bundleId) {
    return host().isAppInstalled(bundleId);
}

HouseAds& HouseAds::getInstance() {
    return singleton<HouseAds>();
}

HouseAds::HouseAds()
    : launchNumber_(addToCounter(launchesKey)), shows_(userDefaults().getInt(showsKey)),
      lastLaunchWithAd_(userDefaults().getInt(lastLaunchKey)) {
    configure();
}

// On either error config_ keeps its defaults, whose empty list of ads makes mayShow() refuse.
void HouseAds::configure() {
    auto config = parseHouseAdsConfig(configurationText());
    if (!config) {
        logProblem("config file has errors!");
        if (listener)
            listener->houseAdHasConfigError();
        return;
    }
    if (!config->hasPlatforms) {
        logProblem("has no field ios or android");
        return;
    }
    config_ = std::move(*config);
    // Needs config_ in place, because it reads the limits from there.
    endPauseIfOver();
    // chosen_ will point into this list, so the list must not change once an ad has been drawn.
    std::erase_if(config_.ads, [](const HouseAdObject& ad) { return check::isAppInstalled(ad.bundle_identifier); });
}

// A pause ends only when the shows are used up and both the hours and the launches have passed.
// With a gap of 24 and a last show in hour 1000, hour 1023 is too early and 1024 is enough. A
// clock set back also counts as enough, or the wait could grow without limit.
void HouseAds::endPauseIfOver() {
    const std::int64_t hoursPassed = std::int64_t{currentHour()} - userDefaults().getInt(lastHourKey);
    const bool clockWasSetBack = hoursPassed < 0;
    if (shows_ < config_.maxShows || !(clockWasSetBack || hoursPassed >= config_.hourGap) || !isLaunchGapOver())
        return;
    shows_ = 0;
    userDefaults().setInt(showsKey, 0);
    userDefaults().setInt(lastHourKey, currentHour());
}

bool HouseAds::isLaunchGapOver() const {
    // With a gap of 3 and the last ad in launch 10, launch 13 is the first to pass. The
    // subtraction is done in 64 bits, as the stored number may be anything.
    return std::int64_t{launchNumber_} - lastLaunchWithAd_ >= config_.launchGap;
}

bool HouseAds::mayShow() const {
    // The launch that takes the last show before the pause goes on showing its ad.
    const bool hasShowLeft = shows_ < config_.maxShows || (shows_ == config_.maxShows && !countPending_);
    return !config_.ads.empty() && launchNumber_ >= config_.launchLimit && hasShowLeft && isLaunchGapOver() &&
           !clicked_;
}

void HouseAds::show(Vec2 position, Size size, std::string_view sceneName) {
    if (!mayShow())
        return;
    countPending_ = !chosen_;
    if (!chosen_)
        chosen_ = &drawByWeight(config_.ads);
    showAd(sceneName, std::make_shared<HouseAdView>(*chosen_, position, size,
                                                    [this](HouseAdView& view) { houseAdClickCallback(view); }));
}

void HouseAds::showAd(std::string_view sceneName, std::shared_ptr<HouseAdView> view) {
    if (!director().runningScene()->childByName(sceneName))
        return;
    if (listener) {
        logInfo("listener is active!");
        listener->houseAdOnShow(std::move(view));
    }
    // Clearing the flag here makes a launch count once, however many tiles it shows.
    if (std::exchange(countPending_, false)) {
        shows_ = addToCounter(showsKey);
        userDefaults().setInt(lastHourKey, currentHour());
        // Only the stored value changes. lastLaunchWithAd_ keeps what was read at the start, so
        // the launch gap does not block further tiles in this same launch.
        userDefaults().setInt(lastLaunchKey, launchNumber_);
    }
}

void HouseAds::houseAdClickCallback(HouseAdView& view) {
    clicked_ = true;
    if (listener)
        listener->houseAdOnClick(view);
}

} // namespace solitaire
