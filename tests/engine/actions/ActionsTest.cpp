/*
 * Runs actions on nodes of a scene and moves time by hand with `step`, then compares positions,
 * looks or the marks that callbacks left in `notes`. Together the tests fix how time is shared out
 * within a frame, in which order actions run, and what stopping, pausing or removing a node does
 * to them.
 */
#include "engine/render/SpriteFrameCache.h"
#include "support/EngineHarness.h"

namespace solitaire {
namespace {

class ActionsTest : public EngineTest {
protected:
    Action note(char mark) {
        return call([this, mark] { notes += mark; });
    }

    Node& node = scene().add<Node>();
    std::string notes;
};

// Half way is measured from the state at the start: scale 2 doubles to 4 and so passes 3, and
// opacity falls from 255 to 55 through 155. The curve at half time weighs its points 1/8, 3/8, 3/8
// and 1/8, which gives (40, 60).
TEST_F(ActionsTest, EachActionIsHalfWayAtHalfTimeAndExactAtTheEnd) {
    node.setPosition({10, 10});
    node.setScale(2);
    node.run(spawn(moveTo(1, {30, -10}), scaleBy(1, 2), fadeTo(1, 55), tintTo(1, {55, 255, 155}),
                   rotateTo3D(1, {40, 20, 90})));
    auto& curving = scene().add<Node>();
    curving.run(bezierTo(1, {0, 80}, {80, 80}, {80, 0}));

    step(0.5f);
    EXPECT_THAT(node.position(), isNear(Vec2{20, 0}));
    EXPECT_THAT(node.scale(), isNear(Vec2{3, 3}));
    EXPECT_EQ(node.opacity(), 155);
    EXPECT_EQ(node.color(), (Color{155, 255, 205}));
    EXPECT_EQ(node.rotation3D(), (Vec3{20, 10, 45}));
    EXPECT_THAT(curving.position(), isNear(Vec2{40, 60}));

    // Far more time than is left: the ends must be hit exactly, without overshoot.
    step(7);
    EXPECT_EQ(node.position(), (Vec2{30, -10}));
    EXPECT_EQ(node.scale(), (Vec2{4, 4}));
    EXPECT_EQ(curving.position(), (Vec2{80, 0}));
}

TEST_F(ActionsTest, AnActionWaitsForTheSceneAndReadsItsStartThen) {
    const auto waiting = std::make_shared<Node>();
    waiting->run(moveTo(1, {100, 0}));
    // These five seconds must not count, as the node is in no scene yet. The move then starts from
    // 50, not 0, and is at 75 half way to 100.
    step(5);
    waiting->setPosition({50, 0});
    node.addChild(waiting);
    step(0.5f);
    EXPECT_THAT(waiting->position(), isNear(Vec2{75, 0}));
}

TEST_F(ActionsTest, RelativeMovesAddUpAndACopyStartsAfresh) {
    const Action right = moveBy(1, {10, 0});
    node.run(right);
    step(0.5f);
    // The same action runs a second time while its first run is half done. Each run keeps its own
    // progress, so both add their full 10.
    node.run(right);
    node.run(moveBy(2, {0, 8}));
    step(2);
    EXPECT_THAT(node.position(), isNear(Vec2{20, 8}));
}

TEST_F(ActionsTest, LeftOverTimeCarriesThroughSequencesGroupsAndRepeats) {
    // A round lasts 0.5 seconds: 0.3 for the longer delay and 0.2 for the move. After 1.4 seconds
    // two rounds have moved 20, and the third has left its mark at 1.3 and moved for 0.1, which
    // adds 5.
    node.run(repeatForever(sequence(spawn(delay(0.1f), delay(0.3f)), note('.'), moveBy(0.2f, {10, 0}))));
    step(1.4f);
    EXPECT_EQ(notes, "...");
    EXPECT_THAT(node.position(), isNear(Vec2{25, 0}));
}

TEST_F(ActionsTest, ATimerDoesNotDriftAndStopsFromInside) {
    constexpr int timer = 7;
    int ticks = 0;
    node.run(every(1, [&] { ++ticks == 100 ? node.stopAction(timer) : void(); }), timer);
    advance(99);
    EXPECT_EQ(ticks, 99);
    // Many ticks are due in this one frame, but the first of them stops the timer, so the rest
    // must not come.
    step(50);
    EXPECT_EQ(ticks, 100);
    EXPECT_FALSE(node.isRunningAction(timer));
}

TEST_F(ActionsTest, WhatACallbackStartsTakesNoTimeInThatFrameButInstantStepsShow) {
    auto& later = scene().add<Node>();
    // The inner callback and its `hide` still take effect in this frame, while the move behind
    // them gets none of the half second.
    node.run(call([&] { later.run(sequence(call([&] { node.run(hide()); }), moveBy(1, {100, 0}))); }));
    step(0.5f);
    EXPECT_FALSE(node.isVisible());
    EXPECT_EQ(later.position(), Vec2{});
}

TEST_F(ActionsTest, TagsStopOnlyTheirOwnAndTheRestRunInTheOrderStarted) {
    node.run(note('a'));
    node.run(note('x'), 1);
    node.run(note('b'), 2);
    // Stops the action that has tag 1 and queues the new one behind 'b', not in the old one's
    // place.
    node.restart(note('c'), 1);
    step();
    EXPECT_EQ(notes, "abc");
}

TEST_F(ActionsTest, PausingFreezesWhatRunsButNotWhatStartsLaterNorTheChildren) {
    node.run(note('x'));
    node.add<Node>().run(note('c'));
    node.pause();
    node.run(note('n'));
    step();
    EXPECT_EQ(notes, "nc");
}

TEST_F(ActionsTest, RemovalStopsEverythingBelowAtOnceButDestroysAtTheEndOfTheFrame) {
    const std::weak_ptr<Node> watched = node.weak_from_this();
    node.run(sequence(call([&] {
                          node.removeFromParent();
                          // The node must still be alive here, since its own action is running.
                          // The later step, the second action and the child's action must all stay
                          // silent.
                          notes += watched.expired() ? 'x' : 'a';
                      }),
                      note('x')));
    node.run(note('x'));
    node.add<Node>().run(note('x'));
    step();
    EXPECT_EQ(notes, "a");
    EXPECT_TRUE(watched.expired());
}

TEST_F(ActionsTest, FramesFollowEachOtherAndASpriteCanTakeItselfAway) {
    spriteFrames().loadAtlas("deck_2.plist");
    auto& card = scene().add<Sprite>("deck2_back.png");
    const std::weak_ptr<Node> watched = card.weak_from_this();
    card.run(sequence(animate({"deck2_2h.png", "deck2_Kh.png"}, 0.5f), removeSelf()));
    // Each picture lasts 0.5 seconds, so the checks fall at 0.25, 0.75 and 1.25, the last one past
    // the end of the animation.
    step(0.25f);
    EXPECT_EQ(card.imageName(), "deck2_2h.png");
    step(0.5f);
    EXPECT_EQ(card.imageName(), "deck2_Kh.png");
    step(0.5f);
    EXPECT_TRUE(watched.expired());
}

TEST_F(ActionsTest, EndlessInstantActionsDoNotHangTheFrame) {
    node.run(repeatForever(note('.')));
    // Each call queues the next one. If a newly queued call ran in the same frame, that frame
    // would never end.
    std::function<void()> again = [&] { node.run(call(again)); };
    again();
    step();
    step();
    EXPECT_EQ(notes, "..");
}

} // namespace
} // namespace solitaire
