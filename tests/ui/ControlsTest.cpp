/*
 * Plays touches on the button, radio button, switch, picker and navigation bar, and compares what
 * they report and how they look with worked-out values. ButtonTest counts presses through a
 * callback; ControlsTest is itself the delegate of the other four and logs their calls in told, or
 * in asked for the radio button's question. Animations need time, so tests call advance() before
 * they read a box or a pixel that has been moving.
 */
#include "engine/input/InputDispatcher.h"
#include "ui/TarqButton.h"
#include "ui/TarqNavigationBar.h"
#include "ui/TarqPickerView.h"
#include "ui/TarqRadioButton.h"
#include "ui/TarqSwitchButton.h"
#include "ui/UiTest.h"

namespace solitaire {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ButtonTest : public UiTest {
protected:
    static constexpr Vec2 center{200, 200};

    int presses = 0;
    TarqButton& button = addButton(screen, {"btn_action.png", center, {200, 100}, "A rather long title for it"},
                                   [this](TarqButton&) { ++presses; });
};

TEST_F(ButtonTest, ItAnswersOnlyAReleaseInsideAndAlwaysComesBackToItsSize) {
    press(center);
    advance(0.2f);
    EXPECT_THAT(button.boundingBox().size(), isNear(Size{160, 80}));
    // The pressed button reaches 80 to each side of its centre, the resting one 100. Letting go at
    // 90 therefore counts as outside, although the point lies within the full-size button.
    dragTo(center + Vec2{90, 0});
    release();
    drag({500, 500}, center);
    EXPECT_EQ(presses, 0);

    tap(center);
    tap(center);
    advance(0.6f);
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(timesPlayed("click"), 2);
    EXPECT_THAT(button.boundingBox().size(), isNear(Size{200, 100}));
    EXPECT_LE(button.title()->worldBox().width, 160.01f);
}

TEST_F(ButtonTest, ACancelledPressFiresNothingAndTheButtonComesBackToItsSize) {
    press(center);
    advance(0.2f);
    director().input().touchCancelled();
    advance(0.6f);
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(timesPlayed("click"), 0);
    EXPECT_THAT(button.boundingBox().size(), isNear(Size{200, 100}));
}

TEST_F(ButtonTest, SwitchedOffItTakesNoTapAndDimsOnlyIfAsked) {
    button.isTouchable(false, false);
    tap(center);
    EXPECT_EQ(button.opacity(), 255);
    button.isTouchable(false, true);
    EXPECT_EQ(button.title()->opacity(), 100);
    button.isTouchable(true, true);
    EXPECT_EQ(button.title()->opacity(), 255);
    EXPECT_EQ(presses, 0);
}

TEST_F(ButtonTest, ItsCallbackMayRemoveTheScreen) {
    // This button lies over the fixture's and takes the tap. Its callback removes the whole
    // screen, the calling button included, so the member button must not be used afterwards.
    addButton(screen, {"okey.png", center, square(50)}, [this](TarqButton&) { screen.removeFromParent(); });
    tap(center);
    EXPECT_EQ(find<TarqButton>(), nullptr);
    EXPECT_EQ(presses, 0);
}

class ControlsTest : public UiTest,
                     public TarqRadioButtonDelegate,
                     public TarqSwitchButtonDelegate,
                     public TarqPickerViewDelegate,
                     public TarqNavigationBarDelegate {
protected:
    bool radioButtonSelected(int index) override { return asked.push_back(index), index < 3; }
    void indexChanged(int index) override { told.push_back(index); }
    // The sign carries the state, so tests need a tag other than 0: tag 7 is logged as 7 for on
    // and -7 for off.
    void switchButtonStateChanged(int tag, bool on) override { told.push_back(on ? tag : -tag); }
    void pickerViewIndexChanged(int, int index) override { told.push_back(index); }
    void buttonClicked(int index) override { told.push_back(index); }

    std::vector<int> asked;
    std::vector<int> told;
};

TEST_F(ControlsTest, TheRadioButtonAsksOnEveryTapAndMovesOnlyWhenAllowedTo) {
    constexpr Color red{255, 0, 0};
    auto& radio = screen.add<TarqRadioButton>(Rect{100, 100, 400, 50});
    radio.initOptions({white, red, white, white}, 0);
    radio.delegate = this;
    // Four options share 400, so each is 100 wide: x 350 gives (350 - 100) / 100 = 2. The right
    // edge, x 500, gives 4, one past the last option, and is asked for too. Option 0 is allowed
    // but already chosen, so nothing is told of it.
    for (const float x : {150.0f, 350.0f, 450.0f, 500.0f})
        tap({x, 125});
    EXPECT_THAT(asked, ElementsAre(0, 2, 3, 4));
    EXPECT_THAT(told, ElementsAre(2));
    EXPECT_THAT(findSprite("tick.png")->position(), isNear(Vec2{250, 25}));
    EXPECT_EQ(pixelAt({202, 110}), red);
    EXPECT_EQ(pixelAt({200, 110}), radio.color());
}

TEST_F(ControlsTest, TheSwitchEndsUpShowingItsStateHoweverFastItIsTapped) {
    const auto look = TarqSwitchButton::Look::themed();
    auto& toggle = screen.add<TarqSwitchButton>(Rect{100, 100, 200, 50});
    toggle.initOptions(true, 7, look);
    toggle.delegate = this;
    toggle.pointPressed(true);
    for (int taps = 0; taps < 3; ++taps)
        tap(toggle);
    advance(0.3f);
    EXPECT_THAT(told, ElementsAre(-7, 7, -7));
    EXPECT_THAT(shownTexts(), ElementsAre("OFF"));
    EXPECT_EQ(pixelAt({275, 125}), look.knob);
    EXPECT_EQ(pixelAt({115, 125}), look.track);
}

TEST_F(ControlsTest, ThePickerSnapsToTheNearestItemAndStopsAtItsEnds) {
    auto& picker = screen.add<TarqPickerView>(Rect{0, 0, 500, 160});
    picker.initOptions({"avatar_0.png", "avatar_1.png", "avatar_2.png"}, 1);
    picker.delegate = this;
    EXPECT_THAT(picker.item(1).boundingBox(), isNear(Rect{190, 20, 120, 120}));
    // Half the picker is 250 wide and the next item stands 120 from the middle, which makes 370;
    // in whole numbers the result is 172.
    EXPECT_EQ(picker.item(2).opacity(), 255 * 250 / 370);

    // Items are 120 apart, so a drag of 59 falls back to item 1 and one of 61 moves on to item 2.
    // The last two drags run past the ends and stop at items 2 and 0. Each drag is reported, even
    // when the item stays the same.
    for (const float distance : {-59.0f, -61.0f, -400.0f, 480.0f}) {
        drag({250, 80}, {250 + distance, 80});
        advance(0.2f);
        EXPECT_THAT(picker.item(told.back()).boundingBox(), isNear(Rect{190, 20, 120, 120}));
    }
    EXPECT_THAT(told, ElementsAre(1, 2, 2, 0));
}

TEST_F(ControlsTest, TheNavigationBarWidensRaisesAndNamesTheTappedTab) {
    const std::vector<std::string> icons{"avatar_0.png", "avatar_1.png", "avatar_2.png", "avatar_3.png"};
    auto& bar = screen.add<TarqNavigationBar>(Rect{0, 0, 500, 80});
    // Three titles for four icons, then index 4 where 3 is the last: either leaves the bar empty.
    bar.initOptions(icons, {"a", "b", "c"}, 0);
    bar.initOptions(icons, {"a", "b", "c", "d"}, 4);
    EXPECT_THAT(bar.children(), IsEmpty());

    bar.initOptions(icons, {"a", "b", "c", "d"}, 0);
    bar.delegate = this;
    for (int taps = 0; taps < 2; ++taps) {
        tap(*findSprite(icons[2]));
        advance(0.4f);
    }
    EXPECT_THAT(told, ElementsAre(2, 2));
    EXPECT_THAT(shownTexts(), ElementsAre("c"));
    // The chosen tab is 200 wide and the others 100, so tab 2 spans x 200 to 400 and its icon is
    // centred at 300. That icon grows from 50 to 67.5, and its background, 88 high, rises above
    // the 80 of the bar.
    EXPECT_THAT(findSprite(icons[0])->boundingBox(), isNear(Rect{25, 15, 50, 50}));
    EXPECT_THAT(findSprite(icons[2])->boundingBox(), isNear(Rect{266.25f, 36.65f, 67.5f, 67.5f}));
    EXPECT_THAT(findSprite(icons[3])->position(), isNear(Vec2{450, 40}));
    EXPECT_THAT(findSprite("activeNavBar.png")->boundingBox(), isNear(Rect{200, 0, 200, 88}));

    // A drag of 100 shifts the background by 33, from 300 to 333; choosing tab 0 brings it to 100,
    // the middle of a tab that is now 200 wide.
    bar.userDrags(100);
    EXPECT_NEAR(findSprite("activeNavBar.png")->position().x, 333, 0.01);
    bar.changeIndex(0);
    advance(0.2f);
    EXPECT_NEAR(findSprite("activeNavBar.png")->position().x, 100, 0.01);
}

} // namespace
} // namespace solitaire
