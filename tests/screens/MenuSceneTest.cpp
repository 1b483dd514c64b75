/*
 * Works the menu by taps, back presses and elapsed time, and looks at what is on screen
 * afterwards: corner buttons, popups, the chip balance, the store badge, video rewards and the
 * seasonal switch. Popups are the recurring theme, since they must take the taps and keys meant
 * for what lies beneath and still close by their own means. Callbacks of the ad network are called
 * directly or posted from another thread. Each return to the menu builds a new scene, so buttons
 * are looked up again after it.
 */
#include "MenuFixture.h"
#include "core/nameutils.h"
#include "engine/io/UserDefaults.h"
#include "host/common/AdEvents.h"
#include "screens/menu/AboutUsView.h"
#include "screens/menu/ModeButton.h"
#include "screens/menu/PricePreviewView.h"
#include "screens/menu/SpringSwitch.h"
#include "services/ThirdPartyManager.h"

#include <thread>

namespace solitaire {
namespace {

using enum GAME_STATE;
using testing::ElementsAre;

// A point outside the warning and the credits, used to tap next to them.
constexpr Vec2 besidePopups{10, 400};
// Long enough for a popup's closing animation to finish and the popup to be gone.
constexpr float closingSeconds = 0.3f;

class MenuSceneTest : public MenuFixture {
protected:
    void SetUp() override { openMenu(); }

    // Null whenever no menu is on screen, so callers need an open menu before calling through it.
    static AdMostRewardedAdListener* videoListener() { return AdMostManager::getInstance().rewardedListener; }
};

TEST_F(MenuSceneTest, TheCornerButtonsAndTheBalanceLeadToTheirScreens) {
    for (const auto& [tag, wanted] : {std::pair{MenuTag::Profile, GS_PROFILE},
                                      {MenuTag::Options, GS_OPTIONS},
                                      {MenuTag::Store, GS_STORE},
                                      {MenuTag::Chips, GS_STORE}}) {
        tap(button(tag));
        EXPECT_EQ(state(), wanted);
        returnToMenu();
    }
    // The store button opens the store at its top, while the balance asks for it scrolled to the
    // bottom.
    EXPECT_THAT(storesScrolled, ElementsAre(false, true));
}

TEST_F(MenuSceneTest, OnAWideScreenTheModesKeepToTheContentAndTheCornersToTheScreen) {
    frameSize = {768, 1024};
    openMenu();
    const Rect content = menu().contentRect;
    const float width = content.width;
    // Without a margin beside the content the positions below would be the same for content and
    // screen, and the case would prove nothing.
    ASSERT_GT(content.x, 0);
    EXPECT_THAT(button(MenuTag::DrawThree).position(), isNear(content.at(0.7f, 0.55f)));
    EXPECT_THAT(button(MenuTag::WinningDeal).position(), isNear(content.at(0.2f, 0.55f) - Vec2{0, 0.54f * width}));
    // The right corner is measured from the visible width and the left one from 0, not from the
    // edges of the content.
    EXPECT_THAT(button(MenuTag::Options).position(),
                isNear(Vec2{visibleSize().width - 0.084f * width, 0.084f * width}));
    EXPECT_THAT(button(MenuTag::Profile).position(), isNear(Vec2{0.096f * width, content.height - 0.096f * width}));
}

TEST_F(MenuSceneTest, OnlyAReturnFromAGameAsksForAnInterstitial) {
    ThirdPartyManager::setSourceOfAppLaunch("reminder");
    for (const MenuMode mode : {MenuMode::Plain, MenuMode::SessionExpired, MenuMode::AfterGame}) {
        // Looked at before each batch of ten, so the last look covers both the plain and the
        // expired visits.
        EXPECT_EQ(fakeHost.interstitialsShown, 0);
        for (int visit = 0; visit < 10; ++visit)
            root().showMenu(mode);
    }
    EXPECT_GT(fakeHost.interstitialsShown, 0);
    // One menu from SetUp and 3 x 10 visits make 31, yet the source of the launch is reported a
    // single time.
    EXPECT_EQ(std::ranges::count(fakeHost.screens, "MenuScreen"), 31);
    EXPECT_EQ(fakeHost.countOf({"NOTIFICATION_EVENT", "Daily Reward", "reminder"}), 1);
}

TEST_F(MenuSceneTest, TheExpiryNoticeIgnoresTheBackKeyAndGoesAfterTwoSeconds) {
    root().showMenu(MenuMode::SessionExpired);
    pressBack();
    advance(1.9f);
    EXPECT_TRUE(shows("Your session is expired!"));
    advance(0.2f);
    EXPECT_EQ(find<WarningView>(), nullptr);
    // The press under the notice did not close it but still counts as the first of two: 1.9 + 0.2
    // = 2.1 seconds lie between them, within the three allowed.
    pressBack();
    EXPECT_TRUE(director().isEnding());
}

TEST_F(MenuSceneTest, TheBackKeyEndsTheAppWhenPressedTwiceWithinThreeSeconds) {
    pressBack();
    // After 3.1 seconds the first press has lapsed, so the next one merely starts a new count.
    advance(3.1f);
    pressBack();
    EXPECT_FALSE(director().isEnding());

    tap(button(MenuTag::Logo));
    // With the credits open the key closes them instead of ending the app, though the previous
    // press is recent. The last press then comes 2.5 seconds later, still within three.
    pressBack();
    advance(2.5f);
    EXPECT_EQ(find<AboutUsView>(), nullptr);
    EXPECT_FALSE(director().isEnding());

    pressBack();
    EXPECT_TRUE(director().isEnding());
}

TEST_F(MenuSceneTest, AWarningThatReplacedAnotherCanBeClosedInEveryWay) {
    const std::function<void()> ways[]{[&] { pressBack(); }, [&] { tapSprite("okey.png"); },
                                       [&] { tap(besidePopups); }};
    // Two warnings in a row must leave just the second, and each way of closing has to remove it
    // without uncovering the first.
    for (const auto& close : ways) {
        menu().noConnectionDetected();
        menu().notEnoughMoney();
        advance(closingSeconds);
        EXPECT_FALSE(shows("Internet connection required!"));
        EXPECT_TRUE(shows("You don't have enough token!"));
        close();
        advance(closingSeconds);
        ASSERT_EQ(find<WarningView>(), nullptr);
    }
}

TEST_F(MenuSceneTest, MoreTapsOnAClosingWarningDoNotHoldItUp) {
    menu().noConnectionDetected();
    tapSprite("okey.png");
    // Repeated taps must not restart the closing, which has to be over after the usual 0.3
    // seconds.
    tapSprite("okey.png");
    tap(besidePopups);
    advance(closingSeconds);
    EXPECT_EQ(find<WarningView>(), nullptr);
}

TEST_F(MenuSceneTest, NoTapThroughAWarningStartsTheGameBeneathIt) {
    fakeHost.connected = false;
    tap(button(MenuTag::WinningDeal));
    step();
    const WarningView* warning = find<WarningView>();
    ASSERT_NE(warning, nullptr);
    const Vec2 drawOne = button(MenuTag::DrawOne).worldBox().center();
    // Makes sure that the button really lies under the warning; otherwise the taps on it would not
    // test what is passed through.
    ASSERT_TRUE(warning->worldBox().contains(drawOne));
    for (const Vec2 point : {warning->worldBox().at(0.9f, 0.9f), drawOne, besidePopups, drawOne})
        tap(point);
    advance(closingSeconds);
    EXPECT_EQ(state(), GS_MENU);
    // Compares the pointer, so a warning that closed and was replaced by a new one would not pass.
    EXPECT_EQ(find<WarningView>(), warning);
    tapSprite("okey.png");
    advance(closingSeconds);
    EXPECT_EQ(find<WarningView>(), nullptr);
}

TEST_F(MenuSceneTest, TheCreditsCloseAtOnceByATapOutsideAndDropAwayByTheirButton) {
    tap(button(MenuTag::Logo));
    tap(button(MenuTag::DrawOne));
    EXPECT_TRUE(shows("About Us"));
    tap(besidePopups);
    // No time has passed since the tap, so an outside tap must remove the credits at once. Their
    // button, below, starts an animation during which they still exist.
    EXPECT_EQ(find<AboutUsView>(), nullptr);

    tap(button(MenuTag::Logo));
    tapSprite("btn_exit.png");
    EXPECT_NE(find<AboutUsView>(), nullptr);
    advance(closingSeconds);
    EXPECT_EQ(find<AboutUsView>(), nullptr);

    // Two presses must end the app here, which they would not if a leftover popup took the first.
    pressBack();
    pressBack();
    EXPECT_TRUE(director().isEnding());
}

TEST_F(MenuSceneTest, TheFeePreviewCoversTheModeButtonsAndClosesWithoutStartingAGame) {
    tap(button(MenuTag::Info));
    const auto* preview = find<PricePreviewView>();
    ASSERT_NE(preview, nullptr);
    for (const ModeButton& mode : modeButtons) {
        // The search must meet the preview's copy of the picture before the button's own, and that
        // copy has to lie exactly over the button.
        EXPECT_EQ(findSprite(mode.frame)->parent(), preview);
        EXPECT_THAT(findSprite(mode.frame)->worldBox(), isNear(button(mode.tag).worldBox()));
    }
    std::string texts;
    for (const Label* label : findAll<Label>(preview))
        texts += label->text() + ";";
    // Five modes in order: three free ones paying 25, 40 and 50, then two with a fee of 50 that
    // pay 2x and 8x.
    EXPECT_EQ(texts, "Entry Fee;Free;Reward;25;Entry Fee;Free;Reward;40;Entry Fee;Free;Reward;50;"
                     "Entry Fee;50;Reward;2x;Entry Fee;50;Reward;8x;");

    tap(button(MenuTag::DrawOne));
    ASSERT_EQ(state(), GS_MENU);
    EXPECT_EQ(find<PricePreviewView>(), nullptr);

    // The info button is a toggle: its second tap closes the preview.
    tap(button(MenuTag::Info));
    tap(button(MenuTag::Info));
    EXPECT_EQ(find<PricePreviewView>(), nullptr);
}

TEST_F(MenuSceneTest, AVideoCanBeAskedForOnlyWhileOneIsReadyAndPaysFiftyChips) {
    const TarqButton& freeChips = button(MenuTag::FreeChips);
    tap(freeChips);
    EXPECT_EQ(fakeHost.rewardedAdsShown, 0);
    // Dimmed while no video is ready; full opacity returns with the ready callback.
    EXPECT_EQ(freeChips.opacity(), 100);

    videoListener()->rewardedOnReady("");
    tap(freeChips);
    EXPECT_EQ(fakeHost.rewardedAdsShown, 1);
    EXPECT_EQ(freeChips.opacity(), 255);

    // The 7 from the network does not set the amount: the balance goes from 400 to 450.
    videoListener()->rewardedOnReward(7);
    videoListener()->rewardedOnDismiss("");
    EXPECT_EQ(chips(), 450U);
    EXPECT_EQ(timesPlayed("purchase2"), 1);
    EXPECT_FALSE(freeChips.touchable());

    fakeHost.rewardedAdAvailable = true;
    returnToMenu();
    step();
    // Fetched again, because the earlier reference belongs to the menu that was replaced.
    EXPECT_TRUE(button(MenuTag::FreeChips).touchable());
    EXPECT_NE(videoListener(), nullptr);

    tap(button(MenuTag::Store));
    // Leaving the menu has to clear all three listeners, or a late callback would reach a scene
    // that is gone.
    EXPECT_EQ(videoListener(), nullptr);
    EXPECT_EQ(AdMostManager::getInstance().interstitialListener, nullptr);
    EXPECT_EQ(HouseAds::getInstance().listener, nullptr);
}

TEST_F(MenuSceneTest, AVideoRewardThatComesOnceTheMenuHasGoneIsPaidOnceAndKept) {
    fakeHost.rewardedAdAvailable = true;
    returnToMenu();
    tap(button(MenuTag::FreeChips));
    ASSERT_EQ(fakeHost.rewardedAdsShown, 1);
    // The network's screen is the phone's own; the library draws nothing over the game.
    EXPECT_EQ(director().overlay(), nullptr);
    tap(button(MenuTag::DrawOne));
    ASSERT_EQ(state(), GS_GAME);

    // The network tells of the reward late, from a thread of its own.
    std::thread([] { postAdEvent(&AdMostRewardedAdListener::rewardedOnReward, 1); }).join();
    step();
    EXPECT_EQ(chips(), 450U);
    EXPECT_EQ(timesPlayed("purchase2"), 1);
    relaunch();
    EXPECT_EQ(chips(), 450U);

    // With a menu there, it alone pays.
    root().showMenu(MenuMode::Plain);
    postAdEvent(&AdMostRewardedAdListener::rewardedOnReward, 1);
    step();
    // 450 + 50 = 500. Had both the menu and the fallback paid, it would be 550.
    EXPECT_EQ(chips(), 500U);
}

TEST_F(MenuSceneTest, OverlappingPulsesLeaveTheBalanceAtItsSizeAndClearOfItsCoin) {
    const TarqButton& balance = button(MenuTag::Chips);
    const Rect atRest = balance.worldBox();
    player().chipChanged(100);
    advance(0.35f);
    EXPECT_GT(balance.worldBox().width, 1.15f * atRest.width);
    // During the pulse the button has grown but still shows the old amount; the new one follows
    // later.
    EXPECT_EQ(balance.title()->text(), "400");

    player().chipChanged(1'000'000);
    advance(1);
    EXPECT_THAT(balance.worldBox(), isNear(atRest));
    // 400 + 100 + 1'000'000. The second change arrives while the first pulse may still run, so the
    // size must come back to the one at rest and not to an enlarged one.
    EXPECT_EQ(balance.title()->text(), "1000500");
    // The coin is to the right of the number, and seven digits must not run into it.
    EXPECT_LT(balance.title()->worldBox().right(), find<Sprite>(&balance)->worldBox().x);
}

TEST_F(MenuSceneTest, TheStoreBadgeCountsWhatIsLeftToBuyUntilTheStoreHasBeenSeenInThisVersion) {
    const auto badge = [&] {
        const Label* count = find<Label>(&button(MenuTag::Store));
        return count ? count->text() : "none";
    };
    EXPECT_EQ(badge(), "6");
    tap(button(MenuTag::Store));
    returnToMenu();
    EXPECT_EQ(badge(), "none");

    player().playerItemInfo.decks = {1, 2, 3, 4, 5};
    player().playerItemInfo.skins = {0, 1, 2, 3};
    // The launch below reads the record from disk, so the purchases have to be saved before it.
    player().save();
    appVersion = "1.1.0";
    openMenu();
    // The new version brings the badge back although the store was seen in the old one. The added
    // decks and skins bring 6 down to 2, and the two backgrounds below account for the rest.
    EXPECT_EQ(badge(), "2");

    player().playerItemInfo.backgrounds.push_back(11);
    player().playerItemInfo.backgrounds.push_back(12);
    // The store is not visited this time, so the badge goes because nothing is left to buy.
    returnToMenu();
    EXPECT_EQ(badge(), "none");
}

TEST_F(MenuSceneTest, TheProfileButtonWearsThePlayersAvatarOrTheFirst) {
    for (const auto& [stored, shown] :
         {std::pair<std::string, std::string>{"avatar_7.png", "avatar_7.png"}, {"okey.png", nameutils::avatars()[0]}}) {
        player().changeNameAndAvatar("Ada", stored);
        returnToMenu();
        EXPECT_EQ(find<Sprite>(&button(MenuTag::Profile))->imageName(), shown);
    }
}

TEST_F(MenuSceneTest, TheSeasonalSwitchTurnsTheSceneryOffForGoodButLeavesTheTrees) {
    const auto expectScenery = [&](bool on) {
        const Sprite* knob = findSprite(on ? "spring_switcher_on.png" : "spring_switcher_off.png");
        ASSERT_NE(knob, nullptr);
        // The knob is in the left half of the screen when on and in the right half when off.
        EXPECT_EQ(knob->worldBox().center().x < visibleSize().width / 2, on);
        EXPECT_EQ(findNamed("parallaxLayer")->isVisible(), on);
        EXPECT_EQ(userDefaults().getBool("WinterEnabled", true), on);
        EXPECT_EQ(findAll<Sprite>(&button(MenuTag::Logo)).size(), 1U);
    };
    // The second round starts right after a relaunch and expects the scenery off, which shows that
    // the choice was stored; its tap then turns the scenery on again.
    for (const bool on : {true, false}) {
        expectScenery(on);
        tap(*find<SpringSwitch>());
        advance(0.25f);
        expectScenery(!on);
        openMenu();
    }
}

} // namespace
} // namespace solitaire
