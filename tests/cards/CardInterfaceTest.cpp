/*
 * Drives card sprites with touches and state changes and checks where they end up, what they show
 * and what the board reports. Each test starts from one position that has come to rest, with its
 * reports discarded. Touches go through the engine's input, so they pass the same checks as a
 * player's. Animated changes need `step` or `advance` before their result can be seen.
 */
#include "cards/BoardFixture.h"
#include "cards/cardutils.h"
#include "core/Player.h"
#include "engine/input/InputDispatcher.h"

namespace solitaire {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class CardSprite : public BoardTest {
public:
    CardSprite() {
        // The run 8s 7h fits on both red nines, in slots 8 and 10. The slot it lands in therefore
        // tells whether the board chose the target or the player did.
        arrange({{0, suitUpTo(3, 'c')}, {4, "7d 2h"}, {6, "-5d 8s 7h"}, {8, "9d"}, {10, "9h"}, {11, "8c"}});
        // Lets the animations run out, as positions and widths are compared below.
        advance(0.4f);
        takeReports();
    }

    /// The strip of a card that the next one leaves uncovered.
    Vec2 gripOf(std::string_view name) const { return sprite(name).position() + Vec2{0, 15}; }
};

TEST_F(CardSprite, AShortTouchIsATapAndALongOneADrop) {
    const Vec2 towardsTheNineOfHearts{160, 30};
    // Nine moves still make a tap. The run goes to the 9d in slot 8 although the finger ended
    // towards the 9h in slot 10.
    drag(gripOf("8s"), gripOf("8s") + towardsTheNineOfHearts, 9);
    EXPECT_EQ(pileText(8), "9d 8s 7h");

    board->undo();
    // A run ignores the first two moves, so only eight of these ten carry it. Eight tenths of
    // (200, 37.5) is (160, 30), exactly the way from index 2 of slot 6 to index 1 of slot 10.
    drag(gripOf("8s"), gripOf("8s") + towardsTheNineOfHearts * 1.25f, 10);
    EXPECT_EQ(pileText(10), "9h 8s 7h");
    EXPECT_TRUE(sprite("7h").touchable);
}

TEST_F(CardSprite, ACancelledTouchIsNeitherATapNorADropAndTheRunGoesBack) {
    const Vec2 grip = gripOf("8s");
    const Vec2 overTheNineOfHearts = grip + Vec2{200, 37.5f};
    // One count on each side of the limit: released instead of cancelled, the first would be a tap
    // and the second a drop.
    for (const int moves : {1, 10}) {
        SCOPED_TRACE(std::to_string(moves) + " moves");
        press(grip);
        dragTo(overTheNineOfHearts, moves);
        director().input().touchCancelled();
        advance(0.4f);
        EXPECT_EQ(pileText(6), "-5d 8s 7h");
        EXPECT_EQ(sprite("7h").position(), pointOf({6, 3}));
        EXPECT_TRUE(sprite("7h").touchable);
    }
}

TEST_F(CardSprite, ADraggedRunFollowsFromTheThirdMoveAboveAllOtherCards) {
    const Vec2 grip = gripOf("8s");
    press(grip);
    // Two moves are not yet a drag, so the card stays where it is.
    dragTo(grip + Vec2{20, 0}, 2);
    EXPECT_EQ(sprite("8s").position(), pointOf({6, 2}));

    dragTo(grip + Vec2{50, 0}, 3);
    // The finger is 50 from where it went down, but the 20 of the first two moves are not made up
    // for.
    EXPECT_THAT(sprite("8s").position(), isNear(pointOf({6, 2}) + Vec2{30, 0}));
    EXPECT_THAT(sprite("7h").position(), isNear(pointOf({6, 3}) + Vec2{30, 0}));
    EXPECT_EQ(sprite("8s").zOrder(), 1000);
    EXPECT_EQ(sprite("7h").zOrder(), 1003);
    EXPECT_FALSE(sprite("7h").touchable);
}

TEST_F(CardSprite, ClosedAndCoveredCardsTakeNoTouchEvenAfterAResume) {
    // Resuming must not simply make every card touchable again.
    board->stopPlaying();
    board->resumePlaying();
    // Pulled out from under their neighbours, so that a tap does reach these cards and only their
    // own state can turn it down.
    sprite("7d").setPosition({100, 100});
    sprite("2c").setPosition({200, 100});

    for (const char* name : {"5d", "7d", "2c"})
        tap(gripOf(name));
    EXPECT_THAT(takeReports(), IsEmpty());
}

TEST_F(CardSprite, ARunThatIsHeldWhenTheBoardStopsIsPutBackAndStaysLocked) {
    press(gripOf("8s"));
    dragTo(pointOf({8, 1}));
    board->stopPlaying();
    release();

    // Neither "accepted" nor "refused" appears: the late release must not count as a click or a
    // drop. The one report is the layout that puts the run back.
    EXPECT_THAT(takeReports(), ElementsAre("layout 6"));
    EXPECT_EQ(sprite("7h").position(), pointOf({6, 3}));
    EXPECT_FALSE(sprite("7h").touchable);
}

TEST_F(CardSprite, ACardThatIsClosedWhileHeldLetsGoOfItsRun) {
    arrange({{4, "4s"}, {6, "-5d 7h"}, {7, "8s"}});
    // The 7h goes onto the 8s and uncovers the 5d, and the 4s then goes from the waste onto the
    // 5d. That makes 5d 4s a run that can be held.
    board->cardClicked(sprite("7h"));
    board->cardClicked(sprite("4s"));
    advance(0.4f);

    press(gripOf("5d"));
    dragTo({300, 300});
    // The first undo takes the 4s back to the waste; the second returns the 7h and closes the 5d
    // while the finger still holds it.
    board->undo();
    board->undo();
    takeReports();
    release();

    EXPECT_THAT(takeReports(), ElementsAre("layout 6"));
    // A held run can't be touched, so the 4s would stay locked in the waste if the closed card
    // hadn't let go of it.
    EXPECT_TRUE(sprite("4s").touchable);
}

TEST_F(CardSprite, AFlipNarrowsTheCardAndChangesTheFrameHalfway) {
    CardInterface& five = sprite("5d");
    five.setState(InterfaceState::Open, true);
    // Together with the next step this brackets the middle: the back still shows after 0.14
    // seconds, the face after 0.16.
    step(0.14f);
    EXPECT_LT(five.boundingBox().width, cardSize.width / 2);
    EXPECT_EQ(five.imageName(), "deck2_back.png");
    step(0.02f);
    EXPECT_EQ(five.imageName(), "deck2_5d.png");

    five.setState(InterfaceState::Closed, true);
    advance(0.35f);
    EXPECT_EQ(five.imageName(), "deck2_back.png");
    EXPECT_THAT(five.boundingBox().size(), isNear(cardSize));
}

TEST_F(CardSprite, AfterAFlipACardHasTheSizeThatItsOwnerLastGaveIt) {
    CardInterface& five = sprite("5d");
    float scale = 0.2f;
    // Covers a resize before the flip has moved, one in its first half and one in its second.
    for (const float secondsIn : {0.0f, 0.1f, 0.2f}) {
        card("5d").setOpen(!five.isOpen());
        if (secondsIn > 0)
            step(secondsIn);
        // The scales are 0.3, 0.4 and 0.5, so a size left over from an earlier turn can't pass for
        // the right one.
        five.setScale(scale += 0.1f);
        advance(0.35f);
        EXPECT_THAT(five.boundingBox().size(), isNear(five.contentSize() * scale)) << secondsIn;
    }
}

TEST_F(CardSprite, AChangeWithoutAnimationOverridesARunningFlip) {
    CardInterface& five = sprite("5d");
    five.setState(InterfaceState::Open, true);
    step(0.1f);
    five.setState(InterfaceState::Closed, false);
    EXPECT_THAT(five.boundingBox().size(), isNear(cardSize));
    // Longer than a whole flip, so a halfway change that was still pending would show the face by
    // now.
    advance(0.35f);
    EXPECT_EQ(five.imageName(), "deck2_back.png");
}

TEST_F(CardSprite, ANewDeckShowsAtOnceEvenDuringAFlip) {
    card("5d").setOpen(true);
    step(0.1f);
    Player::getInstance().preferenceInfo.deck = 3;
    for (const Card* each : board->cards())
        each->interface->changeDeckImages();
    advance(0.35f);

    EXPECT_EQ(sprite("5d").imageName(), "deck3_5d.png");
    // The 10h is not named in the position and lies closed in the stock, which covers the back as
    // well as the face.
    EXPECT_EQ(sprite("10h").imageName(), "deck3_back.png");
    EXPECT_THAT(sprite("5d").boundingBox().size(), isNear(cardSize));
}

TEST_F(CardSprite, OnlyTheTopOfAPileStaysVisible) {
    // Pile 0 holds the placeholder, Ac, 2c and 3c, of which the upper two stay visible. Pile 1 has
    // nothing but its placeholder, which must stay as well.
    cardutils::hideUnseenObjects(board->lines()[0], 2);
    cardutils::hideUnseenObjects(board->lines()[1], 2);
    step();
    EXPECT_FALSE(spriteAt(*board, {0, 0}).isVisible());
    EXPECT_FALSE(sprite("Ac").isVisible());
    EXPECT_TRUE(sprite("2c").isVisible());
    EXPECT_TRUE(spriteAt(*board, {1, 0}).isVisible());
}

TEST_F(CardSprite, TheBoardAndTheSceneMayEachOutliveTheOther) {
    sprite("7h").removeFromParent();
    step();
    // The 7h moves along with the 8s, so the board has to handle a card whose sprite has left the
    // scene.
    board->cardClicked(sprite("8s"));
    EXPECT_THAT(takeReports(), Contains("accepted 2"));

    const Vec2 grip = gripOf("8s");
    press(grip);
    // The sprites are still in the scene and one is being held, so the rest of the touch and a
    // fresh tap must not reach for the board that is gone.
    board.reset();
    dragTo({300, 300});
    release();
    tap(grip);
    EXPECT_THAT(takeReports(), IsEmpty());
}

} // namespace
} // namespace solitaire
