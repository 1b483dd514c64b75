/*
 * Drives the options screen with taps, drags and the back key, then checks the saved player, the
 * loaded sprite sheets and the table behind. OptionsFixture opens the screen in either form and
 * finds its controls by their place in the scene. The parameterised suite runs its tests once per
 * form, and the plain fixture serves tests that need one form only. Opening clears the log, so
 * counts of sounds and events start with the open screen.
 */
#include "screens/OptionsScene.h"

#include "cards/CardInterface.h"
#include "core/colorutils.h"
#include "engine/render/SpriteFrameCache.h"
#include "screens/PickerFixture.h"
#include "ui/WarningView.h"

#include <numeric>

namespace solitaire {
namespace {

using testing::Each;
using testing::StartsWith;

enum class Form { FullScreen, OverTheTable };

class OptionsFixture : public PickerFixture {
protected:
    void open(Form form) {
        if (form == Form::FullScreen) {
            navigation().showOptions();
        } else {
            // The deck is the fixed order 0 to 51, so each run deals the same table.
            std::vector<int> deck(52);
            std::iota(deck.begin(), deck.end(), 0);
            navigation().showTable(GameType::DrawOne, deck, {});
            advance(5);
            tapSprite("btn_inGameSettings.png");
        }
        step();
        // A failed ASSERT leaves only this helper, not the test that called it, and the log then
        // stays uncleared.
        ASSERT_TRUE(find<OptionsScene>());
        clearLog();
    }

    // The pickers and switches are told apart only by their order in the scene. Each call searches
    // anew, which matters because a theme change rebuilds the screen and ends the life of the old
    // controls.
    TarqPickerView& decks() const { return *findAll<TarqPickerView>().at(0); }
    TarqPickerView& backgrounds() const { return *findAll<TarqPickerView>().at(1); }
    TarqSwitchButton& leftHandSwitch() const { return *findAll<TarqSwitchButton>().at(0); }
    TarqSwitchButton& soundSwitch() const { return *findAll<TarqSwitchButton>().at(1); }
    // The four themes share the button's width equally, and the tap lands in the middle of a
    // quarter: skin 3 gives (3 + 0.5) / 4 = 0.875 of the width.
    void tapTheme(int skin) {
        tap(find<TarqRadioButton>()->worldBox().at((static_cast<float>(skin) + 0.5f) / 4, 0.5f));
    }
    // The item must still be for sale, since its buy button is its first child and a sold item has
    // no children. Picking it first brings the button into the middle, where it isn't clipped.
    void tapBuy(TarqPickerView& picker, int index) {
        pick(picker, index);
        tap(*picker.item(index).children().at(0));
    }
};

class OptionsSceneTest : public OptionsFixture, public testing::WithParamInterface<Form> {
protected:
    void open() { OptionsFixture::open(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(BothForms, OptionsSceneTest, testing::Values(Form::FullScreen, Form::OverTheTable),
                         [](const auto& form) {
                             return form.param == Form::FullScreen ? "FullScreen" : "OverTheTable";
                         });

TEST_P(OptionsSceneTest, EveryChangeIsSavedAtOnceAndShownTheNextTime) {
    PlayerPreferenceInfo expected;
    // Compares a newly built Player rather than the running game's player(), so a change that was
    // made only in memory doesn't pass. The whole preference record is compared, which also
    // catches a control that alters a neighbour's field.
    const auto expectSaved = [&] { EXPECT_TRUE(Player().preferenceInfo == expected); };
    open();

    tapTheme(expected.skin = 1);
    expectSaved();
    EXPECT_EQ(findNamed("bg_color")->color(), (Color{40, 40, 40}));
    tap(leftHandSwitch());
    expected.leftHanded = true;
    expectSaved();
    tap(soundSwitch());
    expected.sound = false;
    expectSaved();
    pick(decks(), 2);
    // Decks count from 1 but picker items from 0, so item 2 is deck 3. Backgrounds need no such
    // shift.
    expected.deck = 3;
    expectSaved();
    pick(backgrounds(), expected.background = 10);
    expectSaved();

    launchToMenu();
    open();
    EXPECT_EQ(find<TarqRadioButton>()->selectedIndex(), 1);
    EXPECT_TRUE(leftHandSwitch().isOn());
    EXPECT_FALSE(soundSwitch().isOn());
    EXPECT_EQ(decks().selectedIndex(), 2);
    EXPECT_EQ(backgrounds().selectedIndex(), 10);
}

TEST_P(OptionsSceneTest, EachKindOfItemIsRefusedOneChipShortSoldAtItsPriceAndKeptOverARestart) {
    // The event doubles as the test data: its value is the price and its label names the item.
    // Asking for a theme is a single tap, while decks and backgrounds are bought with their own
    // button.
    struct Sale {
        AnalyticsEvent event;
        std::function<void()> ask;
    };
    open();
    for (const Sale& sale : {Sale{{"SELL_PRODUCT_EVENT", "SKIN_COLOR", "skin3", 3000}, [&] { tapTheme(3); }},
                             Sale{{"SELL_PRODUCT_EVENT", "DECK", "deck5", 5000}, [&] { tapBuy(decks(), 4); }},
                             Sale{{"SELL_PRODUCT_EVENT", "BG", "bg11", 2500}, [&] { tapBuy(backgrounds(), 11); }}}) {
        SCOPED_TRACE(sale.event.label);
        setChips(sale.event.value - 1);
        // A copy of the whole record, so that a refused sale is shown to change neither chips,
        // items nor preferences.
        const PlayerRecord before = player();
        sale.ask();
        EXPECT_TRUE(before == player());
        ASSERT_TRUE(find<OptionsScene>()->childByTag<WarningView>(1235));
        tap(Vec2{5, 5});
        ASSERT_FALSE(find<WarningView>());

        setChips(sale.event.value);
        sale.ask();
        // Paying the exact price leaves a balance of 50, not 0.
        EXPECT_EQ(chips(), 50u);
        EXPECT_EQ(fakeHost.countOf(sale.event), 1);
        EXPECT_EQ(findAll<OptionsScene>().size(), 1u);
    }
    // Neither count can be negative, so a sum of 0 means that both are 0.
    EXPECT_EQ(timesPlayed("access_denied") + timesLogged("sounds/purchase"), 0);
    EXPECT_TRUE(decks().item(4).children().empty());
    EXPECT_FALSE(decks().item(3).children().empty());

    launchToMenu();
    EXPECT_TRUE(player().preferenceInfo == (PlayerPreferenceInfo{.deck = 5, .skin = 3, .background = 11}));
    open();
    // Going back to a theme already bought must cost nothing: the 9000 chips would cover a second
    // sale at 3000, so a wrong charge would show.
    setChips(9000);
    tapTheme(0);
    tapTheme(3);
    EXPECT_EQ(player().preferenceInfo.skin, 3);
    EXPECT_TRUE(decks().item(4).children().empty());
    EXPECT_TRUE(backgrounds().item(11).children().empty());
    EXPECT_EQ(chips(), 9000u);
}

TEST_P(OptionsSceneTest, OnEveryWayOutTheDeckIsLoadedAndThePreviewsAreLetGo) {
    const std::array<std::function<void()>, 3> waysOut{[&] { tapSprite("btn_close.png"); }, [&] { pressBack(); },
                                                       [&] { navigation().showMenu(MenuMode::SessionExpired); }};
    for (const auto& leave : waysOut) {
        open();
        // A new theme builds the screen anew, which must still find its pictures.
        tapTheme(1);
        EXPECT_TRUE(spriteFrames().isLoaded("options_menu.plist"));
        pick(decks(), 0);
        pick(decks(), 0);
        // The deck's sheet has to be absent here, or finding it after leaving would not prove that
        // leaving loads it.
        ASSERT_FALSE(spriteFrames().isLoaded("deck_1.plist"));
        leave();
        EXPECT_FALSE(find<OptionsScene>());
        EXPECT_TRUE(spriteFrames().isLoaded("deck_1.plist"));
        EXPECT_FALSE(spriteFrames().isLoaded("deck_2.plist"));
        EXPECT_FALSE(spriteFrames().isLoaded("options_menu.plist"));
    }
}

// Holds for both forms: over a table too, the back key goes to the menu, whereas the close button
// returns to the game.
TEST_P(OptionsSceneTest, TheBackKeyLeadsToTheMenu) {
    open();
    pressBack();
    EXPECT_EQ(state(), GAME_STATE::GS_MENU);
}

TEST_F(OptionsFixture, StoredChoicesThatDoNotExistShowAsTheDefaults) {
    // Themes run from 0 to 3 and decks from 1, so these values lie just outside. The fallbacks are
    // theme 0, deck 2 (item 1) and background 0.
    player().preferenceInfo = {.deck = 0, .skin = 4, .background = 13};
    open(Form::FullScreen);
    EXPECT_EQ(find<TarqRadioButton>()->selectedIndex(), 0);
    EXPECT_EQ(decks().selectedIndex(), 1);
    EXPECT_EQ(backgrounds().selectedIndex(), 0);
}

TEST_F(OptionsFixture, ABuyButtonThatIsClippedAwayCannotBePressed) {
    setChips(9000);
    open(Form::OverTheTable);
    pick(backgrounds(), 9);
    // With item 9 in the middle, the button of item 11 lies past the picker's right edge yet still
    // on the screen. The two assertions keep it so, as otherwise the tap would miss for another
    // reason.
    const Vec2 hidden = backgrounds().item(11).children().at(0)->worldBox().at(0.8f, 0.5f);
    ASSERT_GT(hidden.x, backgrounds().worldBox().right());
    ASSERT_LT(hidden.x, visibleSize().width);
    tap(hidden);
    EXPECT_EQ(chips(), 9000u);
}

TEST_F(OptionsFixture, NoTouchReachesTheTableUntilTheOptionsClose) {
    open(Form::OverTheTable);
    // Changing the theme rebuilds the options, and the rebuilt screen must go on holding back
    // touches.
    tapTheme(1);
    for (const char* button : {"btn_exit.png", "btn_replay.png", "btn_hint.png", "btn_inGameSettings.png"})
        tapSprite(button);
    EXPECT_EQ(timesPlayed("click"), 0);

    tapSprite("btn_close.png");
    EXPECT_EQ(state(), GAME_STATE::GS_GAME);
    EXPECT_FALSE(root().currentScreen()->childByTag(9999));
    tapSprite("btn_inGameSettings.png");
    EXPECT_TRUE(root().currentScreen()->childByTag<OptionsScene>(2453));
}

TEST_F(OptionsFixture, TheTableFollowsTheOptionsAndItsCardsKeepAPicture) {
    const auto pictures = [&] {
        std::vector<std::string> names;
        // A card whose frame has lost its texture yields an empty name, which fails the prefix
        // checks below.
        for (const CardInterface* card : findAll<CardInterface>())
            names.push_back(card->frame().texture ? card->imageName() : "");
        return names;
    };
    setChips(9000);
    open(Form::OverTheTable);
    // Each() passes on an empty list, so this also makes sure that there are cards to check.
    ASSERT_GT(pictures().size(), 52u);

    pick(decks(), 1);
    // Deck 4 is only looked at here, not bought, so the cards keep deck 2.
    pick(decks(), 3);
    EXPECT_THAT(pictures(), Each(StartsWith("deck2_")));
    tapBuy(decks(), 3);
    EXPECT_THAT(pictures(), Each(StartsWith("deck4_")));

    pick(backgrounds(), 5);
    EXPECT_TRUE(findSprite("backgrounds/bg_5.jpg"));
    pick(backgrounds(), 0);
    EXPECT_FALSE(findSprite("backgrounds/bg_5.jpg"));

    const float exitX = findSprite("btn_exit.png")->position().x;
    tap(leftHandSwitch());
    // Left-handed play mirrors the button: at x = 60 on a screen 540 wide it would move to 480.
    EXPECT_NEAR(findSprite("btn_exit.png")->position().x, visibleSize().width - exitX, 0.1f);
}

} // namespace
} // namespace solitaire
