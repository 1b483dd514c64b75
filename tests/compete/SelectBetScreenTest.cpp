/*
 * Opens the bet popup over the menu, taps its stakes and its buttons, and checks what it shows and
 * what it reports. A test sets the chips where they matter and calls open(), which creates the
 * popup that reward() and the taps then work on. The popup reports a stake through its callback
 * into `chosen`, and start() hands that value over and empties it.
 */
#include "compete/SelectBetScreen.h"

#include "compete/SelectRadioButton.h"
#include "support/GameHarness.h"
#include "ui/ImageTextComponent.h"

namespace solitaire {
namespace {

constexpr std::string_view tooFewChips = "You don't have enough token!";

class BetPopupTest : public GameTest {
public:
    BetPopupTest() { launchToMenu(); }

    void open(bool isDuel) {
        popup = &addPopup<SelectBetScreen>(*root().currentScreen(), {432, 405}, frontmost);
        popup->initOptions(isDuel);
        popup->betChosenCallback = [this](int stake, bool duel) { chosen = {stake, duel}; };
    }

    // The selector has three equal segments and the tap lands in the middle of one: index 1 gives
    // (1 + 0.5) / 3, half of the width.
    void tapStake(int index) { tap(selector().worldBox().at((static_cast<float>(index) + 0.5f) / 3, 0.5f)); }
    SelectRadioButton& selector() const { return *find<SelectRadioButton>(); }
    std::string reward() const { return popup->childByName<ImageTextComponent>("reward")->label().text(); }

    // Emptying `chosen` means that a start which reports nothing returns a stake of 0 instead of
    // the previous one.
    std::pair<int, bool> start() {
        tapSprite("btn_action.png");
        advance(0.5f);
        return std::exchange(chosen, {});
    }

    SelectBetScreen* popup = nullptr;
    std::pair<int, bool> chosen;
};

TEST_F(BetPopupTest, ShowsWhatEachStakePaysAndHandsItOverWithoutCharging) {
    setChips(1000);
    for (const bool isDuel : {true, false}) {
        open(isDuel);
        EXPECT_TRUE(shows(isDuel ? "Start Duel" : "Start Tournament"));
        EXPECT_EQ(reward(), isDuel ? "100" : "400");
        // The lowest stake is selected from the start, so the taps go from the highest down and
        // each one has to change the selection.
        for (const int index : {2, 1, 0}) {
            tapStake(index);
            EXPECT_EQ(reward(), std::to_string(bets[index] * (isDuel ? 2 : 8)));
            EXPECT_EQ(start(), std::pair(bets[index], isDuel));
        }
        popup->removeFromParent();
    }
    EXPECT_EQ(chips(), 1000);
}

TEST_F(BetPopupTest, RefusesAStakeThatIsOneChipTooHigh) {
    // One chip short of the middle stake of 250. The refused tap leaves the lowest stake selected,
    // so starting reports 50.
    setChips(249);
    open(true);
    tapStake(1);
    advance(1.2f);
    EXPECT_TRUE(shows(tooFewChips));
    EXPECT_EQ(selector().selectedIndex(), 0);
    EXPECT_EQ(start().first, 50);
    EXPECT_FALSE(shows(tooFewChips));

    setChips(250);
    tapStake(1);
    EXPECT_FALSE(shows(tooFewChips));
    EXPECT_EQ(start().first, 250);
}

TEST_F(BetPopupTest, RefusesTheSegmentThatTheSelectorsRightEdgeReports) {
    // With this many chips a refusal cannot come from the balance, only from the index 3, one past
    // the last segment.
    setChips(std::numeric_limits<std::uint64_t>::max());
    open(true);
    EXPECT_FALSE(selector().delegate->radioButtonSelected(3));
    tap(selector().worldBox().at(1, 0.5f));
    EXPECT_FALSE(shows(tooFewChips));
    EXPECT_THAT(bets, testing::Contains(start().first));
}

TEST_F(BetPopupTest, ClosesByItsButtonOrATapOutsideButNotByATapOnItsPanel) {
    open(true);
    tap(popup->worldBox().at(0.1f, 0.3f));
    ASSERT_TRUE(find<SelectBetScreen>());
    tap(popup->worldBox().at(0.5f, -0.05f));
    EXPECT_FALSE(find<SelectBetScreen>());

    open(false);
    tapSprite("btn_close_2.png");
    advance(0.5f);
    EXPECT_FALSE(find<SelectBetScreen>());
    EXPECT_EQ(chosen.first, 0);
}

} // namespace
} // namespace solitaire
