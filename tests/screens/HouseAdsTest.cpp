/*
 * Ships made-up ad configurations in the game's bundle, relaunches to the menu and reads which ad
 * its tile shows. Results are strings with one entry for each launch, such as "--A-A---", where a
 * dash is a launch without an ad. Configurations are read at launch, so a case ships its text
 * first and opens the menu afterwards. Time, installed apps and the app version are set on the
 * harness, which lets the pacing rules run without waiting.
 */
#include "MenuFixture.h"
#include "core/FileOperation.h"
#include "engine/io/UserDefaults.h"
#include "support/LoopbackServer.h"
#include "support/bundleFile.h"

#include <map>

namespace solitaire {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// A high number of shows keeps the pacing rules out of cases that are about something else.
constexpr const char* everyLaunch = R"("NumberOfAdShowsInConsecutiveSessions": 99)";
constexpr const char* frameImage =
    R"("use_local_image": true, "is_sprite_frame": true, "local_image_path": "okey.png")";

std::string ad(const std::string& name, int priority = 1, const std::string& image = frameImage) {
    return R"({"id": 42, "name": ")" + name + R"(", "priority": )" + std::to_string(priority) +
           R"(, "url": "https://store.test/)" + name + R"(", "bundle_identifier": "test.)" + name + R"(", "image": {)" +
           image + "}}";
}

// The empty ios object is needed, since a configuration without that field shows no ad. The limits
// must not be empty either, or the comma before "ads" would break the JSON.
std::string configuration(const std::string& limits, const std::string& ads) {
    return R"({"ios": {}, "android": {)" + limits + R"(, "ads": [)" + ads + "]}}";
}

class HouseAdsTest : public MenuFixture {
protected:
    void ship(const std::string& text) { bundleFile(*this, "house_ads_config.json", text); }

    // Looked up anew at each call, because a new menu brings a new tile; null when no ad is shown.
    HouseAdView* tile() const { return find<HouseAdView>(); }
    /// The name of the ad that the menu comes to show, or "-".
    std::string awaitAd() {
        advance(0.2f);
        return tile() ? tile()->name() : "-";
    }
    // Each round is a full launch. With one-letter names the position in the result is the number
    // of the launch.
    std::string adsOfLaunches(int count) {
        std::string names;
        for (int i = 0; i < count; ++i) {
            openMenu();
            names += awaitAd();
        }
        return names;
    }

    // Goes through a file in the data directory because the bytes are wanted both as a bundled
    // asset and as a download.
    std::string pngOf(PixelSize size) const {
        const std::string path = dataDirectory() + "picture.png";
        EXPECT_TRUE(Image(size).savePng(path));
        return readWholeFile(path).value_or("");
    }
};

TEST_F(HouseAdsTest, AdsKeepTheirDistanceInLaunchesAndPauseForHoursAfterARun) {
    ship(configuration(R"("LaunchLimit": 3, "NumberOfAdShowsInConsecutiveSessions": 2, "GapBetweenAdsInHours": 24,
                          "GapBetweenAdsInSessions": 2)",
                       ad("A")));
    // The first ad waits for launch 3, the gap of two puts the next at launch 5, and the run of
    // two is then complete, so launches 6 to 8 stay empty.
    EXPECT_EQ(adsOfLaunches(8), "--A-A---");
    now += 23h;
    EXPECT_EQ(adsOfLaunches(1), "-");
    // Now 24 hours have passed and a new run of two begins, again with one launch between its ads.
    now += 1h;
    EXPECT_EQ(adsOfLaunches(3), "A-A");
    // With the clock set back, the pause no longer holds; the gap in launches alone leaves one
    // launch empty before the next ad.
    now -= 2h;
    EXPECT_EQ(adsOfLaunches(2), "-A");
}

TEST_F(HouseAdsTest, ALaunchShowsItsAdOnEveryMenuAndIsCountedOnceUntilTheAdIsTapped) {
    ship(configuration(R"("NumberOfAdShowsInConsecutiveSessions": 1)", ad("A") + "," + ad("B") + "," + ad("C")));
    const std::string name = adsOfLaunches(1);
    for (int visit = 0; visit < 9; ++visit) {
        returnToMenu();
        EXPECT_EQ(awaitAd(), name);
    }
    menu().showHouseAd();
    EXPECT_EQ(findAll<HouseAdView>().size(), 1U);
    // One show at the launch and nine on the later menus make 10. The extra showHouseAd() neither
    // adds a tile nor reports again, and the stored count stays at 1 for the launch.
    EXPECT_EQ(fakeHost.countOf({"HouseAds", "onShow", name}), 10);
    EXPECT_EQ(userDefaults().getInt("numberOfAds"), 1);

    // A drag that starts on the tile must not count as a tap.
    drag(tile()->worldBox().center(), {10, 400});
    EXPECT_THAT(openedUrls, IsEmpty());
    tap(*tile());
    EXPECT_THAT(openedUrls, ElementsAre("https://store.test/" + name));
    EXPECT_EQ(fakeHost.countOf({"HouseAds", "onClick", name}), 1);
    advance(1.1f);
    EXPECT_EQ(tile(), nullptr);
    returnToMenu();
    EXPECT_EQ(awaitAd(), "-");
}

TEST_F(HouseAdsTest, TheDrawFollowsTheWeightsAndLeavesOutInstalledApps) {
    ship(configuration(everyLaunch, ad("A", 1000) + "," + ad("B", -5000) + "," + ad("C", 9000) + "," + ad("D", 3000)));
    fakeHost.installedApps = {"test.C"};
    openMenu();
    seedRandom(1);
    std::map<std::string, int> draws;
    for (int launches = 0; launches < 40; ++launches) {
        // The shared instance keeps its ad for the whole launch, so a fresh object is needed for
        // each new draw.
        HouseAds ads;
        returnToMenu();
        // Taken after returnToMenu(), since the listener belongs to the menu now on screen.
        ads.listener = HouseAds::getInstance().listener;
        ads.show({}, square(10), "menuScene");
        ++draws[tile()->name()];
    }
    // B has a negative weight and C is installed, which leaves A and D at 1000 to 3000. The seed
    // makes the 40 draws repeatable.
    EXPECT_THAT(draws, ElementsAre(testing::Key("A"), testing::Key("D")));
    EXPECT_GT(draws["D"], draws["A"]);

    fakeHost.installedApps = {"test.A", "test.B", "test.C", "test.D"};
    EXPECT_EQ(adsOfLaunches(1), "-");
}

TEST_F(HouseAdsTest, ALocalImageKeepsItsShapeAndADownloadedOneFillsTheTile) {
    bundleFile(*this, "promo.png", pngOf({20, 40}));
    ship(configuration(everyLaunch, ad("A", 1, R"("use_local_image": true, "local_image_path": "promo.png")")));
    EXPECT_EQ(adsOfLaunches(1), "A");
    // A picture of 20 by 40 scaled to the height of 108 is 54 wide, and (108 - 54) / 2 = 27
    // centres it. The downloaded one below is stretched to the full square instead.
    EXPECT_THAT(find<Sprite>(tile())->boundingBox(), isNear(Rect{27, 0, 54, 108}));
    advance(1);
    EXPECT_THAT(tile()->worldBox(), isNear(Rect{0, 663, 108, 108}));

    LoopbackServer server;
    server.Get("/promo.png", [png = pngOf({20, 40})](const httplib::Request&, httplib::Response& response) {
        response.set_content(png, "image/png");
    });
    ship(configuration(everyLaunch, ad("B", 1, R"("image_url": "http://)" + server.start() + R"(/promo.png")")));
    EXPECT_EQ(adsOfLaunches(1), "B");
    const Sprite& picture = *find<Sprite>(tile());
    // The download ends in real time, not game time, so the case waits until the sprite has an
    // image name. The reference stays good because the same sprite takes the picture.
    ASSERT_TRUE(waitUntil([&] { return !picture.imageName().empty(); }));
    EXPECT_THAT(picture.boundingBox(), isNear(Rect{0, 0, 108, 108}));
}

TEST_F(HouseAdsTest, TheDetailsFileHoldsExceptInTheFirstLaunchOfAVersionOrWhenItIsTooShort) {
    ship(configuration(everyLaunch, ad("A")));
    FileOperation::writeToFile("house_ads_details.json", configuration(everyLaunch, ad("D")), false);
    // The first launch of a version takes the bundled A, the second the details file's D; a new
    // version starts this over.
    EXPECT_EQ(adsOfLaunches(2), "AD");
    appVersion = "1.1.0";
    EXPECT_EQ(adsOfLaunches(2), "AD");
    FileOperation::writeToFile("house_ads_details.json", "{}", false);
    EXPECT_EQ(adsOfLaunches(1), "A");
    // Logged for the fallback from the short file, but not for the two first launches that also
    // showed A.
    EXPECT_EQ(timesLogged("bundled file read"), 1);
}

TEST_F(HouseAdsTest, AnOddConfigurationShowsWhatItCanAndAnEmptyLinkOpensNothing) {
    // The last case names a local image without a path, so a missing asset must not fail the test
    // here.
    missingAssetsFail = false;
    const std::pair<std::string, std::string> cases[]{
        {"this is no configuration", "-"},
        {R"({"android": {"NumberOfAdShowsInConsecutiveSessions": 99, "ads": [)" + ad("A") + "]}}", "-"},
        {R"({"ios": 1, "android": {"LaunchLimit": "x", "ads": 5}})", "-"},
        {configuration(everyLaunch, ad("A", -3) + "," + ad("B", 0)), "A"},
        {configuration(everyLaunch, ad("A", 2'147'483'647) + "," + ad("B", 2'147'483'647)), "A"},
        {configuration(everyLaunch, "7, null"), ""},
        {configuration(everyLaunch, R"({"name": "A", "url": [], "image": {"use_local_image": true}})"), "A"},
    };
    // Without a positive weight the first ad is shown. Entries that are no objects still give a
    // tile, whose name is empty, hence "" and not "-".
    for (const auto& [text, shown] : cases) {
        ship(text);
        EXPECT_EQ(adsOfLaunches(1), shown) << text;
    }
    EXPECT_EQ(timesLogged("config file has errors!"), 1);
    EXPECT_EQ(timesLogged("has no field ios or android"), 1);

    // The tile left from the last case has an array for its link. The tap is reported, yet no
    // attempt to open anything is made, so no refusal is logged either.
    tap(*tile());
    EXPECT_EQ(fakeHost.countOf({"HouseAds", "onClick", "A"}), 1);
    EXPECT_THAT(openedUrls, IsEmpty());
    EXPECT_EQ(timesLogged("refused to open"), 0);
}

TEST(HouseAdsConfigTest, AnImagePathCannotLeadOutOfTheAssets) {
    const auto pathOf = [](const std::string& path) {
        const std::string text = configuration(everyLaunch, ad("A", 1, R"("local_image_path": ")" + path + '"'));
        return parseHouseAdsConfig(text)->ads.at(0).local_image_path;
    };
    for (const char* path : {"/home/me/photo.png", "../photo.png", "ads/../../photo.png"})
        EXPECT_EQ(pathOf(path), "");
    // Two dots inside a file name are no step upwards, so this path is kept, while the absolute
    // and climbing ones above become empty.
    EXPECT_EQ(pathOf("ads/new..game.png"), "ads/new..game.png");
}

} // namespace
} // namespace solitaire
