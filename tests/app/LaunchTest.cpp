/*
 * Starts the game through the shared test fixture and checks what a launch leaves behind: the
 * design size and art folder, the scene on show, the profile, the settings and the camera. Each
 * test first prepares the frame size, stored files or host callbacks, because launch() is what
 * reads them, and then looks at the result through scene lookups, player() and userDefaults().
 * Host callbacks run in the middle of a launch, so values captured inside them show the order of
 * the startup steps. Several tests launch repeatedly to check what carries over from one run to
 * the next.
 */
#include "app/ResourceSet.h"
#include "app/SplashScene.h"
#include "app/preload.h"
#include "cards/Piles.h"
#include "core/FileOperation.h"
#include "core/colorutils.h"
#include "engine/io/Files.h"
#include "engine/io/UserDefaults.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/TextField.h"
#include "support/GameHarness.h"
#include "support/HintPlay.h"
#include "support/ReadFailures.h"
#include "support/StoredFiles.h"
#include "table/TableGeometry.h"

#include <sys/stat.h>

#include <filesystem>

namespace solitaire {
namespace {

using enum GAME_STATE;
using testing::ElementsAre;

using LaunchTest = GameTest;

// The design is at least 540 by 960 and grows along one axis to match the frame's shape: 1200x1920
// is scaled by 2, the smaller of 1200/540 and 1920/960, which gives 600x960. Content scale is the
// art's width over the design's width, so the same frame with 1080-wide art gets 1080/600 = 1.8.
// At 549x976 the frame is barely larger than the base design, yet it already takes the 2x art.
TEST_F(LaunchTest, EveryWindowGetsADesignThatFitsAndArtThatIsSharpEnough) {
    struct Case {
        PixelSize frame;
        Size design;
        const char* folder;
        float contentScale;
    };
    for (const Case& c : {Case{{540, 960}, {540, 960}, "/1x/", 1}, Case{{360, 640}, {540, 960}, "/1x/", 1},
                          Case{{549, 976}, {540, 960}, "/2x/", 1.5f}, Case{{810, 1440}, {540, 960}, "/2x/", 1.5f},
                          Case{{1080, 1920}, {540, 960}, "/3x/", 2}, Case{{540, 1200}, {540, 1200}, "/1x/", 1},
                          Case{{1080, 2340}, {540, 1170}, "/3x/", 2}, Case{{1200, 1920}, {600, 960}, "/3x/", 1.8f}}) {
        SCOPED_TRACE(testing::PrintToString(c.frame.toSize()));
        frameSize = c.frame;
        launch();
        EXPECT_THAT(visibleSize(), isNear(c.design));
        EXPECT_THAT(*files().find("common_images.plist"), testing::HasSubstr(c.folder));
        EXPECT_FLOAT_EQ(director().contentScaleFactor(), c.contentScale);
    }
}

TEST_F(LaunchTest, AtEitherEndOfTheShapesThatLayOutTheValleyFillsTheScreenAndTheLongestColumnClearsTheButtons) {
    for (const Aspect shape : {tallestFrame, widestFrame}) {
        frameSize = {100 * shape.width, 100 * shape.height};
        SCOPED_TRACE(testing::PrintToString(frameSize.toSize()));
        launchToMenu();
        EXPECT_GE(findSprite("spring_bg.png")->worldBox().top(), visibleSize().height);

        navigation().showTable(GameType::DrawOne, firstGameOrder(), {});
        step(0);
        // Six closed cards under a king down to the ace, on the placeholder of the last slot.
        const TableGeometry geometry{visibleSize()};
        // The 20 spots are the placeholder, six closed cards and thirteen open ones; the 7 counts
        // the placeholder and the closed cards. Positions are card centres with y growing upwards,
        // so half a card height is subtracted to reach the ace's lower edge.
        const float lowestCard =
            geometry.spotsOf(piles::slots.back(), 20, 7).back().position.y - geometry.cardSize().height / 2;
        for (const char* button :
             {"btn_exit.png", "btn_replay.png", "btn_inGameSettings.png", "btn_hint.png", "btn_undo.png"})
            EXPECT_LT(findSprite(button)->worldBox().top(), lowestCard) << button;
    }
}

TEST_F(LaunchTest, TheSplashGivesWayToTheMenuAndIsGone) {
    launch();
    // The two advances bracket the handover: the splash must still be up at 1.55 seconds and gone
    // by 1.6.
    advance(1.55f);
    EXPECT_EQ(state(), GS_SPLASH);
    EXPECT_NE(findSprite("logo_vert.png"), nullptr);
    advance(0.05f);
    EXPECT_EQ(state(), GS_MENU);
    EXPECT_EQ(find<SplashScene>(), nullptr);
}

TEST_F(LaunchTest, ASavedGameThatCannotBeRestoredLeadsToTheSplashAndIsClearedOnLeaving) {
    // Trailing spaces do not alter what JSON parses to, so the three texts remain distinct
    // failures: not JSON at all, JSON that is not an object, and an object whose card data is
    // empty.
    const std::string padding(200, ' ');
    for (const std::string& text :
         {"nonsense" + padding, "[1]" + padding, R"({"gameType": 0, "cardManager": {}})" + padding}) {
        FileOperation::writeToFile("savedGame.json", text, true);
        launch();
        EXPECT_EQ(state(), GS_SPLASH) << text;
    }
    enterBackground();
    EXPECT_EQ(FileOperation::readFromFile("savedGame.json", true), "{}");
}

TEST_F(LaunchTest, AProfileThatTheHostHandsOverIsTheOneThatIsLoaded) {
    fakeHost.onGetPreferences = [] {
        Player::updatePlayerInfo(R"({"generalInfo": {"chip": 777, "name": "Ada", "avatarName": "avatar_2.png"},
                                     "preferenceInfo": {"deck": 3, "skin": 3}})");
    };
    launch();
    EXPECT_EQ(chips(), 777U);
    EXPECT_TRUE(spriteFrames().isLoaded("deck_3.plist"));
    EXPECT_EQ(findNamed("bg_color")->color(), (Color{107, 33, 53}));
}

TEST_F(LaunchTest, AProfileHandedOverLaterTakesOverTheScreensThatShowIt) {
    const std::string profile = R"({"generalInfo": {"chip": 7777, "name": "Ada", "avatarName": "avatar_2.png"},
                                    "duelInfo": {"matchPlayed": 12}})";
    launchToMenu();
    Player::updatePlayerInfo(profile);
    advance(1);
    EXPECT_TRUE(shows("7777"));
    EXPECT_NE(findSprite("avatar_2.png"), nullptr);

    // On the profile screen, what the player was typing gives way as well: leaving keeps the restored name.
    uninstall();
    // Starts again from a clean install, so the profile applied in the first half cannot satisfy
    // the checks below.
    launchToMenu();
    tapSprite("user_circle.png");
    ASSERT_EQ(state(), GS_PROFILE);
    tap(*find<TextField>());
    type("Bob");
    Player::updatePlayerInfo(profile);
    step();
    EXPECT_TRUE(shows("Ada"));
    // Leaving must not write the half-typed "Bob" over the name that was just handed over.
    pressBack();
    EXPECT_EQ(player().generalInfo, (PlayerGeneralInfo{7777, "Ada", "avatar_2.png"}));
}

TEST_F(LaunchTest, TheProfileIsAskedForBeforeTheArtIsChosenAndTheAnalyticsStartBeforeTheLaunchIsCounted) {
    frameSize = {1080, 2340};
    Size design;
    std::string art;
    float scale = 0;
    // Records what is in force while the host is being asked. The design already fits the frame,
    // but art and scale are still 1x and 1, although a finished launch at this size ends with 3x
    // and 2.
    fakeHost.onGetPreferences = [&] {
        design = visibleSize();
        art = *files().find("common_images.plist");
        scale = director().contentScaleFactor();
    };
    // Starts at -1 so that a callback that never ran cannot pass for a count of 0.
    int launchesCounted = -1;
    fakeHost.onStartAnalytics = [&] { launchesCounted = userDefaults().getInt("IR_NumberOfLaunch"); };
    launch();

    EXPECT_THAT(design, isNear(Size{540, 1170}));
    EXPECT_THAT(art, testing::HasSubstr("/1x/"));
    EXPECT_EQ(scale, 1);
    EXPECT_EQ(launchesCounted, 0);
    EXPECT_EQ(userDefaults().getInt("IR_NumberOfLaunch"), 1);
}

TEST_F(LaunchTest, TheSeasonalDeckIsWithdrawnOnlyOnce) {
    const auto playWithDeck5 = [] {
        player().playerItemInfo.decks = {1, 5, 2};
        player().preferenceInfo.deck = 5;
        player().save();
    };
    playWithDeck5();
    launch();
    EXPECT_EQ(player().selectedDeck(), 1);
    EXPECT_THAT(player().playerItemInfo.decks, ElementsAre(1, 2));
    EXPECT_TRUE(spriteFrames().isLoaded("deck_1.plist"));

    // The same profile is put back, and this time deck 5 stays selected: the withdrawal is
    // remembered apart from the profile.
    playWithDeck5();
    launch();
    EXPECT_EQ(player().selectedDeck(), 5);
}

TEST_F(LaunchTest, TheSeasonalDeckIsWithdrawnByTheFirstLaunchThatCanSaveTheProfile) {
    player().playerItemInfo.decks = {1, 5, 2};
    player().preferenceInfo.deck = 5;
    player().save();
    // The profile has to be on disk before reads of it are made to fail.
    fileWriter().flush();
    const std::string profile = dataDirectory() + stored::profileName;

    readsFail(profile);
    launch();
    // If the flag were set here, the next launch would take the withdrawal as done and leave deck
    // 5 in place.
    EXPECT_FALSE(userDefaults().getBool("HalloweenRemoved")) << "nothing was done to the stored profile";
    readsPassAgain(profile);

    launch();
    EXPECT_EQ(player().selectedDeck(), 1);
    EXPECT_THAT(player().playerItemInfo.decks, ElementsAre(1, 2));
}

TEST_F(LaunchTest, SettingsThatWereThereButCouldNotBeUsedTakeNoDeckThatTheyMayHaveSeenBought) {
    const std::string settings = dataDirectory() + "defaults.json";
    // Each entry leaves something at the settings path that yields no usable flag. The pipe is
    // special: opening a FIFO for reading normally blocks until a writer appears, so a plain open
    // would hang the launch.
    const std::pair<const char*, std::function<void()>> unusable[] = {
        {"damaged", [&] { replaceFile(settings, R"({"HalloweenRemoved": tr)"); }},
        {"a directory", [&] { std::filesystem::create_directory(settings); }},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(settings.c_str(), 0600), 0); }},
        {"not a bool", [&] { replaceFile(settings, R"({"HalloweenRemoved": "true"})"); }},
        {"a read that fails", [&] { linkToAFileThatFailsToRead(settings); }},
    };
    for (const auto& [kind, make] : unusable) {
        SCOPED_TRACE(kind);
        // Clears away the previous kind's leftovers; mkfifo, for one, fails if the path already
        // exists.
        uninstall();
        player().playerItemInfo.decks = {4, 5};
        player().preferenceInfo.deck = 5;
        player().save();
        fileWriter().flush();
        make();
        // The second run checks that the first did not leave settings behind that would let the
        // deck be taken after all.
        for (int run = 0; run < 2; ++run) {
            launch();
            EXPECT_EQ(player().selectedDeck(), 5) << "run " << run;
            EXPECT_THAT(player().playerItemInfo.decks, ElementsAre(4, 5)) << "run " << run;
        }
    }
}

TEST_F(LaunchTest, ClearingTheLegacyKeysGivesANewPlayerTheDefaults) {
    userDefaults().setBool("deck4", true);
    userDefaults().setInt("selectedDeck1", 4);
    preload::clearAllKeys();
    launch();
    EXPECT_EQ(player().selectedDeck(), 2);
    EXPECT_THAT(player().playerItemInfo.decks, ElementsAre(1, 2, 3));
}

TEST_F(LaunchTest, TheSceneryStartsAsTheSwitchWasLeftAndFollowsTheTheme) {
    userDefaults().setBool("WinterEnabled", false);
    launch();
    // An empty node serves as the scene, so the sampled pixel shows the background and its scenery
    // rather than a menu.
    root().setGameState(GS_MENU, std::make_shared<Node>());
    player().preferenceInfo.skin = 2;
    root().changeBg();
    EXPECT_EQ(pixelAt({270, 480}), colorutils::appBGColor());
    root().toggleEffect();
    EXPECT_NE(pixelAt({270, 480}), colorutils::appBGColor());
}

TEST_F(LaunchTest, TheCameraDipsForEveryNewTableAndComesBack) {
    launch();
    const Node& camera = root().camera();
    // Entering a state other than the game must leave the camera at rest.
    root().setGameState(GS_STORE, std::make_shared<Node>());
    advance(0.25f);
    EXPECT_EQ(camera.position3D(), Vec3{});
    // The second table arrives while the camera is at the bottom of the first dip. It must read
    // -40 again a quarter second later, so the dip restarts instead of adding up to -80 or
    // finishing its way back to 0.
    for (int table = 0; table < 2; ++table) {
        root().setGameState(GS_GAME, std::make_shared<Node>());
        advance(0.25f);
        EXPECT_NEAR(camera.position3D().z, -40, 0.01);
    }
    advance(0.25f);
    EXPECT_NEAR(camera.position3D().z, 0, 0.001);
}

} // namespace
} // namespace solitaire
