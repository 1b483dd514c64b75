/*
 * Checks the store by buying its items, watching balance toasts and warnings, and measuring its
 * layout and scrolling. Each opening relaunches the game first, so what a test bought earlier must
 * come back from storage. Items are addressed by card names such as "deck4", and a card counts as
 * sold once its buy button has given way to a tick picture.
 */
#include "screens/StoreScene.h"

#include "core/colorutils.h"
#include "engine/io/UserDefaults.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/ScrollView.h"
#include "support/GameHarness.h"
#include "ui/SimpleHeader.h"
#include "ui/WarningView.h"

namespace solitaire {
namespace {

using testing::Contains;

class StoreSceneTest : public GameTest {
protected:
    // Sizes and stored data set beforehand take effect, as the game is relaunched here. Pointers
    // to nodes from an earlier opening must not be used afterwards.
    void openStore(bool scrollToBottom = false) {
        launchToMenu();
        navigation().showStore(scrollToBottom);
        step();
        clearLog();
    }

    // Gives null once the item is sold, so callers that dereference it need an item still for
    // sale.
    Node* buyButton(std::string_view card) const { return findNamed(card)->childByName("button"); }
    bool looksSold(std::string_view card) const {
        return !buyButton(card) && find<Sprite>(findNamed(card))->imageName() == "okey.png";
    }
    // A sale may play any one of three sounds, so the tests check the sum.
    int purchaseSounds() const { return timesPlayed("purchase") + timesPlayed("purchase2") + timesPlayed("purchase3"); }
};

TEST_F(StoreSceneTest, EveryItemIsRefusedOneChipShortSoldAtItsPriceAndKeptOverARestart) {
    struct Sale {
        const char* card;
        const char* action;
        int price;
        // A pointer to a member lets one loop check the theme, background or deck field, whichever
        // the sale should have set.
        int PlayerPreferenceInfo::*choice;
        int number;
    };
    for (const Sale& sale : {Sale{"skin2", "SKIN_COLOR", 3000, &PlayerPreferenceInfo::skin, 2},
                             Sale{"skin3", "SKIN_COLOR", 3000, &PlayerPreferenceInfo::skin, 3},
                             Sale{"bg11", "BG", 2500, &PlayerPreferenceInfo::background, 11},
                             Sale{"bg12", "BG", 2500, &PlayerPreferenceInfo::background, 12},
                             Sale{"deck4", "DECK", 5000, &PlayerPreferenceInfo::deck, 4},
                             Sale{"deck5", "DECK", 5000, &PlayerPreferenceInfo::deck, 5}}) {
        SCOPED_TRACE(sale.card);
        openStore();
        // One chip short, for example 2999 for a theme at 3000.
        setChips(sale.price - 1);
        const PlayerRecord before = player();
        tap(*buyButton(sale.card));
        EXPECT_TRUE(before == player());
        EXPECT_TRUE(shows("You don't have enough token!"));
        EXPECT_EQ(timesPlayed("access_denied"), 1);
        tapSprite("okey.png");
        ASSERT_FALSE(find<WarningView>());

        setChips(sale.price);
        tap(*buyButton(sale.card));
        EXPECT_TRUE(looksSold(sale.card));
        EXPECT_EQ(purchaseSounds(), 1);
        EXPECT_EQ(fakeHost.events.back(), (AnalyticsEvent{"SELL_PRODUCT_EVENT", sale.action, sale.card, sale.price}));

        // This relaunch makes the checks below read the kept state rather than what was on screen
        // after the sale.
        openStore();
        EXPECT_TRUE(looksSold(sale.card));
        EXPECT_EQ(chips(), 50u);
        EXPECT_EQ(player().preferenceInfo.*sale.choice, sale.number);
    }
}

TEST_F(StoreSceneTest, AnItemIsPaidForOnce) {
    openStore();
    setChips(20000);
    // The point is taken before the first tap, because the sale removes the button that the second
    // tap would need.
    const Vec2 button = buyButton("deck4")->worldBox().center();
    tap(button);
    tap(button);
    // Buying an owned deck reports success but takes no chips: 20000 - 5000 leaves 15000, and deck
    // 4 is listed once.
    EXPECT_TRUE(catalogue::buy({ItemKind::Deck, 4}));
    EXPECT_EQ(chips(), 15000u);
    EXPECT_THAT(player().playerItemInfo.decks, testing::ElementsAre(1, 2, 3, 4));
}

TEST_F(StoreSceneTest, WhatIsBoughtIsPutToUseAtOnce) {
    openStore();
    setChips(20000);
    tap(*buyButton("skin3"));
    EXPECT_EQ(findNamed("bg_color")->color(), (Color{107, 33, 53}));
    EXPECT_EQ(findNamed("header")->color(), (Color{71, 10, 11}));
    // The other theme must still be for sale after the screen has taken on the new colours.
    EXPECT_TRUE(buyButton("skin2"));

    tap(*buyButton("deck5"));
    EXPECT_TRUE(spriteFrames().isLoaded("deck_5.plist"));
    // The sheet of the deck used before is released when the new one is loaded.
    EXPECT_FALSE(spriteFrames().isLoaded("deck_2.plist"));

    // Gives the sale's animation time to end, after which the picture must be opaque and centred
    // on its card.
    advance(1);
    const Node& picture = *findNamed("deck5")->childByName("itemImage");
    EXPECT_EQ(picture.opacity(), 255);
    EXPECT_THAT(picture.worldBox().center(), isNear(findNamed("deck5")->worldBox().center()));
}

TEST_F(StoreSceneTest, EveryChangeOfTheBalanceDropsInAToastOfItsOwn) {
    openStore();
    player().chipChanged(11);
    player().chipChanged(22);
    advance(0.5f);
    // The player starts with 400 chips, so the changes give 411 and then 433. Both toasts must be
    // visible together, since the second may not replace the first.
    EXPECT_TRUE(shows("411"));
    EXPECT_TRUE(shows("433"));
    EXPECT_THAT(find<TarqButton>()->position(), isNear(visibleSize().at(0.5f, 0.87f)));
    advance(1.3f);
    EXPECT_FALSE(shows("411") || shows("433"));
}

TEST_F(StoreSceneTest, WarningsNeverPileUp) {
    openStore();
    // The starting 400 chips don't cover the price of 2500, so this tap brings up a warning.
    tap(*buyButton("bg11"));
    tap(find<WarningView>()->worldBox().at(0.1f, 0.9f));
    tap(*buyButton("bg11"));
    // Either no warning or one is accepted, as the second tap may or may not reach the store.
    EXPECT_LE(findAll<WarningView>().size(), 1u);
}

TEST_F(StoreSceneTest, TheRowsStartAtTheTopOfEveryWindow) {
    for (const PixelSize size : {PixelSize{540, 960}, {1080, 2340}, {1200, 1920}, {400, 1400}, {960, 540}}) {
        SCOPED_TRACE(size.height);
        frameSize = size;
        openStore();
        const Rect view = find<ScrollView>()->worldBox();
        const auto rowTop = [&](const char* card) { return findNamed(card)->parent()->worldBox().top(); };
        // Row positions follow the width of the view, not its height: in a view 1000 wide the rows
        // begin 20, 570 and 1120 below its top. The sizes include a very tall window and a wide
        // one.
        EXPECT_NEAR(rowTop("bg11"), view.top() - 0.02f * view.width, 0.1f);
        EXPECT_NEAR(rowTop("deck4"), view.top() - 0.57f * view.width, 0.1f);
        EXPECT_NEAR(rowTop("skin2"), view.top() - 1.12f * view.width, 0.1f);
    }
}

TEST_F(StoreSceneTest, ItCanOpenScrollingToItsBottom) {
    openStore(true);
    const Node& content = find<ScrollView>()->content();
    // The content first reaches below the window. The scroll then raises it until its lower edge
    // sits at 0.
    EXPECT_LT(content.worldBox().y, -100);
    advance(0.8f);
    EXPECT_NEAR(content.worldBox().y, 0, 0.1f);
}

TEST_F(StoreSceneTest, AVisitClearsTheBadgeAndEndsAtTheMenuWithThePreviewsLetGo) {
    openStore();
    // The fallback is true, so reading false proves that the visit stored a value.
    EXPECT_FALSE(userDefaults().getBool(appVersion, true));
    EXPECT_THAT(fakeHost.screens, Contains("StoreScreen"));
    EXPECT_TRUE(spriteFrames().isLoaded("options_menu.plist"));
    tapSprite("btn_close.png");
    EXPECT_EQ(state(), GAME_STATE::GS_MENU);
    EXPECT_FALSE(spriteFrames().isLoaded("options_menu.plist"));

    // Goes in a second time so that the back key is shown to release the previews just as the
    // close button does.
    openStore();
    pressBack();
    EXPECT_EQ(state(), GAME_STATE::GS_MENU);
    EXPECT_FALSE(spriteFrames().isLoaded("options_menu.plist"));
}

} // namespace
} // namespace solitaire
