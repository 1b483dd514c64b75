/*
 * Checks what popups look like, which taps they answer and how they close. The fixture listens for
 * touches on the screen itself, so touchesBehind rises if a popup lets one through, while warn()
 * logs the tag of each button that fires and componentClosed() counts the closings. Tests compare
 * these logs after a series of taps, or read pixels and boxes while a popup is open or part way
 * through closing.
 */
#include "core/colorutils.h"
#include "ui/ImageTextComponent.h"
#include "ui/TarqActivityIndicator.h"
#include "ui/UiTest.h"
#include "ui/WarningView.h"

#include <set>

namespace solitaire {
namespace {

using testing::ElementsAre;

// A warning's panel spans x 54 to 486 and y 345 to 615 on this screen of 540 by 960; the second
// point is inside it, the first is not.
constexpr Vec2 outside{20, 20};
constexpr Vec2 onThePanel{270, 520};

class PopupTest : public UiTest, public BaseComponentDelegate {
protected:
    PopupTest() {
        // The count is raised before the comparison, so the listener claims each touch that gets
        // this far.
        screen.listenForTouches({.began = [this](const Touch&) { return ++touchesBehind > 0; }});
    }

    WarningView& warn(int buttons) {
        return addWarning(screen, WarningType::LeaveGame, buttons,
                          [this](TarqButton& button) { answers.push_back(button.tag()); });
    }

    void componentClosed(BaseComponent&) override { ++closings; }

    std::vector<int> answers;
    int touchesBehind = 0;
    int closings = 0;
};

TEST(ContentRectTest, ItIsNarrowedOnlyOnSquatScreens) {
    // The width is held to two thirds of the height on upright screens and to one and a half times
    // it on wide ones: 2048 * 2 / 3 = 1365.33, centred at (1536 - 1365.33) / 2 = 85.33. A screen
    // narrower than its limit is left whole, as 1200 against 1620.
    EXPECT_THAT(contentRectFor({1080, 1920}), isNear(Rect{0, 0, 1080, 1920}));
    EXPECT_THAT(contentRectFor({1536, 2048}), isNear(Rect{85.33f, 0, 1365.33f, 2048}));
    EXPECT_THAT(contentRectFor({2400, 1080}), isNear(Rect{390, 0, 1620, 1080}));
    EXPECT_THAT(contentRectFor({1200, 1080}), isNear(Rect{0, 0, 1200, 1080}));
    EXPECT_THAT(portraitRectFor({2400, 1080}), isNear(Rect{840, 0, 720, 1080}));
}

TEST_F(PopupTest, AWarningDimsTheWholeScreenAroundARoundedPanel) {
    screen.setFill(white);
    const Rect panel = warn(0).worldBox();
    EXPECT_THAT(panel, isNear(Rect{54, 345, 432, 270}));
    const int themeGreen = colorutils::appPopUpBGColor().g;
    EXPECT_THAT(pixelAt(panel.at(0.5f, 0.2f)).g, testing::AllOf(testing::Gt(themeGreen / 2), testing::Le(themeGreen)));
    const auto isRim = [this](Vec2 point) { return pixelAt(point).r > 100; };
    // The dimmed white has a red of about 31, so a value above 100 near the corner belongs to the
    // rim.
    EXPECT_TRUE(isRim(panel.origin() + Vec2{1, 1}));
    EXPECT_FALSE(isRim(panel.origin() + Vec2{8, 8}));
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{539, 959}})
        EXPECT_THAT(pixelAt(corner), isNear(Color{31, 63, 95}));
}

TEST_F(PopupTest, ATapOutsideStandsForTheLastButtonAndReachesNothingBehind) {
    // Without a button such a tap has nothing to stand for, hence two answers from three warnings.
    for (const int buttons : {0, 1, 2}) {
        WarningView& warning = warn(buttons);
        tap(outside);
        warning.removeFromParent();
    }
    EXPECT_THAT(answers, ElementsAre(WarningView::okTag, WarningView::closeTag));
    EXPECT_EQ(touchesBehind, 0);
}

TEST_F(PopupTest, AfterItsFirstTapAWarningAnswersOnlyByItsButtonsAndStillSwallowsEveryTouch) {
    // A first tap on the panel gives no answer but uses up the tap outside, so that round yields
    // okTag alone. Starting outside yields closeTag at once, then okTag from the button.
    for (const Vec2 first : {onThePanel, outside}) {
        WarningView& warning = warn(2);
        tap(first);
        tap(outside);
        tap(onThePanel);
        tap(*findSprite("okey.png"));
        warning.removeFromParent();
    }
    EXPECT_THAT(answers, ElementsAre(WarningView::okTag, WarningView::closeTag, WarningView::okTag));
    EXPECT_EQ(touchesBehind, 0);
}

TEST_F(PopupTest, AWarningClosedByATapOutsideStillDropsAwayAndTellsItsDelegateTwice) {
    // Declared ahead of the call because the callback refers to it, while its value is the call's
    // own result.
    WarningView* warning = nullptr;
    warning =
        &addWarning(screen, WarningType::InternetRequired, 1, [&](TarqButton&) { warning->removeFromParent(true); });
    warning->delegate = this;
    tap(outside);
    // The delegate hears once at the tap and again when the popup is gone 0.2 seconds later, so
    // componentClosed() must bear two calls.
    EXPECT_EQ(closings, 1);
    advance(0.15f);
    EXPECT_LT(warning->position().y, 350);
    advance(0.05f);
    EXPECT_EQ(find<WarningView>(), nullptr);
    EXPECT_EQ(closings, 2);
}

TEST_F(PopupTest, AClosingPopupFadesAsOnePiece) {
    screen.setFill(white);
    WarningView& warning = warn(2);
    // Behind the panel, and between its message and its buttons.
    constexpr Vec2 dimmed{10, 950};
    const auto panelColor = [&] { return pixelAt(warning.worldBox().at(0.5f, 0.25f)); };
    const Color openBackdrop = pixelAt(dimmed);
    const Color openPanel = panelColor();
    warning.removeFromParent(true);
    // Half of the 0.2 seconds that closing takes: the backdrop must be clearly lighter but not yet
    // gone.
    advance(0.1f);
    const Color backdrop = pixelAt(dimmed);
    EXPECT_GT(backdrop.r, openBackdrop.r + 40);
    EXPECT_LT(backdrop.r, 200);
    const Color panel = panelColor();
    EXPECT_GT(panel.r, openPanel.r + 10);
    EXPECT_GE(panel.b, panel.g) << "the rim beneath shows through";
}

TEST_F(PopupTest, OnlyThePurchaseWarningsShowTheirArgument) {
    addPopup<WarningView>(screen, dialogSize(screen)).initOptions(WarningType::BuyDeck, {}, 0, "5000");
    addPopup<WarningView>(screen, dialogSize(screen)).initOptions(WarningType::SessionExpired, {}, 0, "5000");
    EXPECT_THAT(shownTexts(), ElementsAre("Buy this deck for 5000 tokens!", "Your session is expired!"));
}

TEST_F(PopupTest, TheBusyOverlaySwallowsTapsAndKeepsFlippingACardOfOneSize) {
    auto& overlay = addBusyOverlay(screen, "ACT_FETCH", 1);
    const Sprite& card = *findSprite("deck2_back.png");
    EXPECT_NEAR(find<Label>(&overlay)->boundingBox().width, 432, 0.1);
    std::set<std::string> faces;
    // The same sprite changes its picture, so the set gathers the different faces seen at
    // one-second intervals, and repeats do not count.
    for (int round = 0; round < 10; ++round) {
        advance(1);
        faces.insert(card.imageName());
        EXPECT_THAT(card.boundingBox().size(), isNear(Size{75.6f, 113.4f}));
    }
    EXPECT_GT(faces.size(), 5U);
    tap(outside);
    EXPECT_EQ(touchesBehind, 0);
}

TEST_F(PopupTest, AnAmountAndItsChipStayCentredAsAPairWhenTheTextChanges) {
    auto& amount = addChipAmount(screen, "5", {100, 100, 200, 100});
    amount.setText("1000");
    const Rect text = amount.label().boundingBox();
    EXPECT_NEAR(text.height, 70, 0.01);
    // Text and chip are centred as one block 84 wider than the text: a text 60 wide would start at
    // (200 - 144) / 2 = 28.
    EXPECT_NEAR(text.x, (200 - (text.width + 84)) / 2, 0.01);
    EXPECT_THAT(amount.icon().position(), isNear(Vec2{text.right() + 35, 50}));
    EXPECT_NEAR(amount.icon().boundingBox().height, 49, 0.01);
}

} // namespace
} // namespace solitaire
