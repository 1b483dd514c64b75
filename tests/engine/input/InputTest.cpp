/*
 * Sends touches, keys, text and wheel turns into the engine and checks which nodes hear them, in
 * which order, and what a scroll view or a text field makes of them. The listener tests build a
 * small tree of nodes that add their letters to one shared string, so a single comparison shows
 * both who was reached and when. The scroll view tests compare offsets after drags, wheel turns
 * and elapsed time, and the text field tests type into a field that a tap has focused. Moves and
 * removals are followed by a step where a frame has to pass before the result shows.
 */
#include "engine/base/Utf8.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/TextField.h"
#include "support/EngineHarness.h"

#include <sstream>
#include <utf8proc.h>

namespace solitaire {
namespace {

constexpr Vec2 somewhere{100, 100};

class InputTest : public EngineTest {
protected:
    /// Notes its name when offered a touch or the back key, in capitals when its touch ends.
    Node& addListener(Node& parent, char name, int zOrder = 0, bool claims = false, bool swallows = true) {
        Node& node = parent.addChild(std::make_shared<Node>(), zOrder);
        // The comma operator notes the name first and then returns claims, so a listener that
        // declines a touch still shows that it was offered one.
        node.listenForTouches({.began = [=, this](const Touch&) { return heard += name, claims; },
                               .ended = [=, this](const Touch&) { heard += static_cast<char>(std::toupper(name)); },
                               .swallows = swallows});
        node.listenForBackKey([=, this] { heard += name; });
        return node;
    }

    // Grows over the whole test and is not cleared between events, so a later expectation repeats
    // the letters of the earlier ones.
    std::string heard;
};

// Drawn from back to front the nodes are e, d, c, b, a: e lies behind its parent with its order of
// -1, b was added after c, and a has the highest order. Nobody claims the touch, so it runs
// through all five and no capitals follow.
TEST_F(InputTest, TouchesAndTheBackKeyGoInReverseDrawingOrder) {
    addListener(scene(), 'a', 5);
    Node& parent = addListener(scene(), 'd');
    addListener(parent, 'e', -1);
    addListener(parent, 'c');
    addListener(parent, 'b');
    tap(somewhere);
    pressBack();
    EXPECT_EQ(heard, "abcdeabcde");
}

// From the front, a declines, b claims but lets the touch pass, and c claims and swallows it, so x
// hears nothing. The end then goes to b and c alone.
TEST_F(InputTest, OnlyClaimantsHearTheEndAndOnlyASwallowedTouchGoesNoFurther) {
    addListener(scene(), 'x', 0, true);
    addListener(scene(), 'c', 0, true);
    addListener(scene(), 'b', 0, true, false);
    addListener(scene(), 'a');
    tap(somewhere);
    EXPECT_EQ(heard, "abcBC");
}

// Hiding a node silences its children too, while pausing one silences the node but not its child
// p.
TEST_F(InputTest, HiddenPausedAndClippedNodesAreOfferedNothing) {
    addListener(scene(), 'x').setVisible(false);
    auto& hidden = scene().add<Node>();
    hidden.setVisible(false);
    addListener(hidden, 'x');
    Node& paused = addListener(scene(), 'x');
    addListener(paused, 'p');
    paused.pause();
    auto& clip = scene().add<ClippingNode>();
    clip.setPosition(somewhere);
    clip.stencil().drawCircle({}, 50, white);
    addListener(clip, 'c');

    // This point is about 42 from the centre of the circle of radius 50, so c hears it; the next
    // is about 57 away, and only p does.
    tap(somewhere + Vec2{30, 30});
    tap(somewhere + Vec2{40, 40});
    EXPECT_EQ(heard, "cpp");
}

TEST_F(InputTest, ListenersRemovedDuringAnEventAreSkippedAndThoseAddedWait) {
    Node& doomed = addListener(scene(), 'x', 0, true);
    auto& front = scene().add<Node>();
    front.listenForBackKey([&] {
        doomed.removeFromParent();
        front.removeFromParent();
        addListener(scene(), 'n', -1, true);
    });
    pressBack();
    EXPECT_EQ(heard, "");

    press(somewhere);
    // The one child left is n, which has claimed the touch. With it gone, the release has nobody
    // to tell and no N is noted.
    scene().children().front()->removeFromParent();
    step();
    release();
    EXPECT_EQ(heard, "n");
}

TEST_F(InputTest, WhileAnOverlayIsUpItAloneHearsThePlayerAndATouchBeneathEnds) {
    addListener(scene(), 'a', frontmost, true);
    auto& field = scene().add<TextField>(TextField::Style{"fonts/Lora-Regular.ttf", 28, white, "", white, 8, 200});
    director().input().setFocus(&field);
    press(somewhere);

    auto overlay = std::make_shared<Node>();
    overlay->setContentSize(visibleSize());
    addListener(*overlay, 'o', 0, true);
    director().setOverlay(overlay);
    // No A follows: the overlay has already cut off the touch that a claimed, so the release goes
    // unheard.
    release();
    tap(somewhere);
    pressBack();
    type("typed");
    EXPECT_EQ(heard, "aoOo");
    EXPECT_EQ(field.text(), "");

    director().setOverlay(nullptr);
    tap(somewhere);
    pressBack();
    type("ok");
    EXPECT_EQ(heard, "aoOoaAa");
    EXPECT_EQ(field.text(), "ok");
}

TEST_F(InputTest, MovesAreMergedToOneAFrame) {
    std::vector<Vec2> deltas;
    scene().listenForTouches({.began = [](const Touch&) { return true; },
                              .moved = [&](const Touch& touch) { deltas.push_back(touch.delta()); }});
    press({0, 0});
    for (const float x : {1.0f, 2.0f, 5.0f})
        director().input().touchMoved({x, 0});
    step();
    step();
    // This move is still waiting for a frame when the touch ends, and it is delivered ahead of the
    // end. The one after the end belongs to no touch and is dropped.
    director().input().touchMoved({5, 3});
    director().input().touchEnded({5, 3});
    director().input().touchMoved({9, 9});
    step();
    EXPECT_THAT(deltas, testing::ElementsAre(Vec2{5, 0}, Vec2{0, 3}));
}

class ScrollViewTest : public EngineTest {
protected:
    // The content is 1000 high behind a window of 400, so the offset rests between 0 at the top
    // and 600 at the bottom.
    ScrollView& view = scene().add<ScrollView>(Size{300, 400}, 1000.0f);
};

TEST_F(ScrollViewTest, ItStartsAtTheTopFollowsTheFingerAndGlidesOn) {
    auto& top = view.add<LayerColor>(white, Rect{0, 900, 300, 100});
    EXPECT_THAT(top.worldBox(), isNear(Rect{0, 300, 300, 100}));
    press({100, 100});
    dragTo({100, 200});
    EXPECT_NEAR(view.offset(), 100, 0.01);
    release();
    advance(3);
    EXPECT_GT(view.offset(), 150);

    view.scrollToBottom(0.8f);
    advance(0.8f);
    EXPECT_NEAR(view.offset(), 600, 0.01);
}

TEST_F(ScrollViewTest, ItBouncesBackFromBeyondItsEnd) {
    press({100, 300});
    dragTo({100, 100});
    EXPECT_LT(view.offset(), -50);
    release();
    advance(1);
    EXPECT_NEAR(view.offset(), 0, 0.1);
}

TEST_F(ScrollViewTest, TheWheelScrollsWithinItsEndsAndNotThroughAPopup) {
    turnWheel({100, 100}, -2);
    EXPECT_EQ(view.offset(), 120);
    turnWheel({400, 100}, -2);
    // At 120 from two notches, nine notches back would lead far past the top; the wheel stops at 0
    // at once, without the bounce that a drag has.
    turnWheel({100, 100}, 9);
    EXPECT_EQ(view.offset(), 0);
    scene().add<Node>().listenForTouches({.modal = true});
    turnWheel({100, 100}, -2);
    EXPECT_EQ(view.offset(), 0);
}

using TextFieldTest = EngineTest;

TEST_F(TextFieldTest, ItTakesTextOnlyWhileEditedAndCountsCharactersNotBytes) {
    auto& field = scene().add<TextField>(TextField::Style{"fonts/Lora-Regular.ttf", 28, white, "name", white, 4, 200});
    field.setPosition({270, 480});
    type("no");
    EXPECT_TRUE(shows("name"));

    tap({360, 480});
    type("Жü");
    // Two places are left of four, so ş and x fit and y and z are dropped. The text then has four
    // characters in seven bytes.
    type("şxyz");
    EXPECT_EQ(field.text(), "Жüşx");
    pressBackspace();
    pressBackspace();
    tap(somewhere);
    type("no");
    EXPECT_THAT(shownTexts(), testing::ElementsAre("Жü"));

    tap(field);
    field.removeFromParent();
    step();
    EXPECT_EQ(director().input().focus(), nullptr);
}

/// Unicode 15.1 made a conjunct of consonants joined by a virama one character; the versions before break after it.
bool viramaJoinsConjuncts() {
    std::istringstream version(utf8proc_unicode_version());
    int major = 0;
    int minor = 0;
    char dot = 0;
    version >> major >> dot >> minor;
    // Pairs compare the major number first, so 16.0 counts as later than 15.1 and 14.9 as earlier.
    return std::pair{major, minor} >= std::pair{15, 1};
}

TEST_F(TextFieldTest, ACharacterTypedInPiecesFillsOnePlaceAndGoesWithOneBackspace) {
    const std::string conjunct = "\u0915\u094D\u0937"; // क्ष
    for (const std::string& character : {std::string("\u1100\u1161\u11A8"), std::string("1\uFE0F\u20E3"), conjunct}) {
        SCOPED_TRACE(character);
        auto& field = scene().add<TextField>(TextField::Style{"fonts/Lora-Regular.ttf", 28, white, "", white, 4, 200});
        field.setPosition({270, 480});
        tap(field);
        // As a keyboard types it, one code point at a time, into room for four.
        const std::string typed = "ab" + character + "cd";
        for (std::string_view rest = typed; !rest.empty();) {
            const std::string_view code = utf8::firstCharacters(rest, 1);
            type(code);
            rest.remove_prefix(code.size());
        }
        // Where the conjunct counts as two characters, it fills the last two of the four places
        // and leaves none for c. Two backspaces then remove its halves instead of c and the whole,
        // and either way "ab" remains.
        const bool splitsAfterVirama = character == conjunct && !viramaJoinsConjuncts();
        EXPECT_EQ(field.text(), "ab" + character + (splitsAfterVirama ? "" : "c"));
        pressBackspace();
        pressBackspace();
        EXPECT_EQ(field.text(), "ab");
        field.removeFromParent();
        step();
    }
}

} // namespace
} // namespace solitaire
