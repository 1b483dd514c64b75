// The buttons, the figures at the top, the sounds, the hint and the options over the table.

#include "table/TableFixture.h"

namespace solitaire {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using HudTest = TableTest;

// A button's x is its fraction of the 540 wide table. In the one-player modes the left hand
// mirrors the right: the exit at 0.1 lies at 54, and at 0.9, or 486, for the left hand. A button
// without a y of its own sits in the bottom row.
TEST_F(HudTest, EachModeHasItsButtonsInTheirPlaces) {
    struct Button {
        const char* frame;
        float right, left;
        float y = 46.45f;
    };
    // Matches ignore the hand: both columns hold the same fraction, and the four buttons stand in
    // two rows on the right.
    const std::vector<Button> match{{"btn_exit.png", 0.77f, 0.77f},
                                    {"btn_undo.png", 0.925f, 0.925f},
                                    {"btn_hint.png", 0.77f, 0.77f, 119.35f},
                                    {"btn_concede.png", 0.925f, 0.925f, 119.35f}};
    const std::vector<std::pair<GameType, std::vector<Button>>> modes{{GameType::DrawThree,
                                                                       {{"btn_exit.png", 0.1f, 0.9f},
                                                                        {"btn_replay.png", 0.3f, 0.7f},
                                                                        {"btn_inGameSettings.png", 0.5f, 0.5f},
                                                                        {"btn_hint.png", 0.7f, 0.3f},
                                                                        {"btn_undo.png", 0.9f, 0.1f}}},
                                                                      {GameType::WinningDeal,
                                                                       {{"btn_exit.png", 0.125f, 0.875f},
                                                                        {"btn_undo.png", 0.375f, 0.625f},
                                                                        {"btn_hint.png", 0.625f, 0.375f},
                                                                        {"btn_inGameSettings.png", 0.875f, 0.125f}}},
                                                                      {GameType::Duel, match},
                                                                      {GameType::Tournament, match}};

    for (const auto& [type, buttons] : modes) {
        for (const bool left : {false, true}) {
            SCOPED_TRACE(testing::Message() << modeLabel(type) << " left " << left);
            // Set before the table opens, so that the first layout already follows the hand.
            player().preferenceInfo.leftHanded = left;
            openTable(type, {{"bet", "50"}, {"score", "85"}});
            // The loop below would not notice a button too many; this count does.
            EXPECT_EQ(findAll<TarqButton>(&table()).size(), buttons.size());
            for (const Button& button : buttons)
                EXPECT_THAT(findSprite(button.frame)->position(),
                            isNear(Vec2{540 * (left ? button.left : button.right), button.y}));
            EXPECT_EQ(table().aiView() != nullptr, isMatch(type));
        }
    }
}

// Follows one game through its sounds, figures and floating points, so each expectation builds on
// the moves before it.
TEST_F(HudTest, MovesAreHeardCountedAndTheirPointsFloatAway) {
    openTable();
    EXPECT_EQ(timesPlayed("shuffle_cards"), 1);
    EXPECT_THAT(fakeHost.screens, Contains("GameScreen"));
    EXPECT_EQ(fakeHost.countOf({"BG_EVENT", "NoBackground", "0", 0}), 1);
    EXPECT_EQ(fakeHost.countOf({"DECK_EVENT", "2", "", 0}), 1);

    play.waitForDeal();
    play.play(aceOfSpades);
    // The lone "5" is the floating label for the ace's points, beside the score itself. The hint
    // then costs two: 5 - 2 = 3, with its own "-2" floating.
    EXPECT_THAT(shownTexts(), IsSupersetOf({"Score: 5", "Move: 1", "0:01", "5"}));
    EXPECT_EQ(timesPlayed("card_click"), 1);
    tapSprite("btn_hint.png");
    EXPECT_THAT(shownTexts(), IsSupersetOf({"Score: 3", "-2"}));
    // By now both floating labels must have gone.
    advance(0.7f);
    EXPECT_FALSE(shows("5") || shows("-2"));

    // Pile 0, index 1 is where the ace has just landed. It has no further move, so the tap is
    // refused with a sound.
    tap(play.gripOf({0, 1}));
    EXPECT_EQ(timesPlayed("access_denied"), 1);
    // The deal leaves 52 - 28 = 24 cards in the stock. Drawing one, 24 presses turn a card each,
    // and the 25th recycles the waste, which adds a second shuffle to the one heard on opening.
    for (int press = 0; press < 25; ++press)
        play.pressStock();
    EXPECT_EQ(timesPlayed("open_single"), 24);
    EXPECT_EQ(timesPlayed("shuffle_cards"), 2);
    openTable(GameType::DrawThree);
    // Three cards turned by one press make one sound.
    play.pressStock();
    EXPECT_EQ(timesPlayed("open_triple"), 1);
}

// The message lives between 2.4 and 2.6 seconds, and a second call on the same table does not
// bring it back.
TEST_F(HudTest, NoHintShowsOnceAndItsTimerBlanksNothingElse) {
    openTable();
    table().noHint();
    advance(2.4f);
    EXPECT_TRUE(shows("No Hint"));
    advance(0.2f);
    table().noHint();
    EXPECT_FALSE(shows("No Hint"));

    openTable(GameType::Duel, {{"bet", "50"}});
    table().noHint();
    // Conceding puts another message in place of the hint's while the hint's timer may still be
    // running. Waiting 2.7 seconds passes the moment when that timer would fire, and the rival's
    // message must still be there.
    tapSprite("btn_concede.png");
    EXPECT_FALSE(shows("No Hint"));
    advance(2.7f);
    EXPECT_TRUE(shows("Rival Has 13 seconds"));
}

TEST_F(HudTest, TheTargetOfAWinningDealMakesRoomForAutoComplete) {
    openWinningDeal(85);
    play.playUntilAutoComplete();
    const auto labels = findAll<Label>();
    const Label* target = *std::ranges::find(labels, "Beat Score: 85", &Label::text);
    // The y of a box is its lower edge. The label must end below the auto-complete button, with
    // 0.1 allowed for rounding, and begin above the undo button.
    EXPECT_LE(target->boundingBox().top(), findSprite("bttn_auto_complete.png")->boundingBox().y + 0.1f);
    EXPECT_GE(target->boundingBox().y, findSprite("btn_undo.png")->boundingBox().top());
}

TEST_F(HudTest, TheOptionsStopTheClockAndChangeTheTableUnderThem) {
    openTable();
    tapSprite("btn_inGameSettings.png");
    advance(3);
    play.pressStock();
    // Neither figure is negative, so a sum of zero means that both the clock and the moves stood
    // still.
    EXPECT_EQ(board().time() + board().move(), 0);

    auto& options = *find<OptionsScene>();
    const auto& background = *find<TableBackground>();
    tap(*findAll<TarqSwitchButton>().front());
    // The second picker chooses the background: row 5 shows bg_5.jpg, and row 0 hides the picture.
    // The calls go straight to the options' handler, without scrolling a picker.
    options.pickerViewIndexChanged(0, 2);
    options.pickerViewIndexChanged(1, 5);
    EXPECT_TRUE(background.isVisible() && background.shader());
    EXPECT_EQ(background.imageName(), "backgrounds/bg_5.jpg");
    // The picture has to cover the whole 540 by 960 table, with a little slack for rounding.
    EXPECT_GE(background.boundingBox().width, 539.9f);
    EXPECT_GE(background.boundingBox().height, 959.9f);
    options.pickerViewIndexChanged(1, 0);
    EXPECT_FALSE(background.isVisible());
    options.indexChanged(1);
    tapSprite("btn_close.png");

    EXPECT_FALSE(table().childByTag(9999));
    // The exit has moved to its left-handed place without reopening the table: 0.9 * 540 = 486.
    EXPECT_THAT(findSprite("btn_exit.png")->position(), isNear(Vec2{486, 46.45f}));
    ASSERT_TRUE(player().preferenceInfo.leftHanded);
    ASSERT_EQ(player().selectedDeck(), 3);
    // The geometry is computed afresh from the preference, so these taps and the check at rest use
    // the mirrored layout and the newly chosen deck. The clock must also run again.
    play.playFromDeal(10);
    play.expectCardsAtRest();
    EXPECT_GT(board().time(), 0);
}

} // namespace
} // namespace solitaire
