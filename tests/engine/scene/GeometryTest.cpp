/*
 * Nodes are placed, scaled and turned here, and their boxes compared with figures worked out by
 * hand. Sprites and labels are then measured for the size that a frame or a text gives them. The
 * last test draws its label and measures the lit pixels instead of asking the label.
 */
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/OutlineLabel.h"
#include "support/EngineHarness.h"

namespace solitaire {
namespace {

using GeometryTest = EngineTest;

constexpr const char* bitmapFont = "fonts/myfont.fnt";
constexpr const char* outlineFont = "fonts/AlegreyaSansSC-Medium.ttf";

TEST_F(GeometryTest, ChildrenCountFromTheParentsCornerAndAnglesRunClockwise) {
    auto& parent = scene().add<Sprite>();
    parent.setContentSize({100, 40});
    parent.setPosition({200, 300});
    parent.setScale(2);
    auto& child = parent.add<Node>();
    child.setPosition({10, 0});
    // The parent spans 200 by 80 around {200, 300}, so its corner is {100, 260}; the child's 10
    // units count double, which gives x = 120.
    EXPECT_THAT(child.worldBox().origin(), isNear(Vec2{120, 260}));

    parent.setRotation(90);
    EXPECT_THAT(parent.boundingBox(), isNear(Rect{160, 200, 80, 200}));
    // Turned clockwise, the parent's right edge points down, so the middle of the box's lower side
    // is local {100, 20}. Turned the other way it would be {0, 20}.
    EXPECT_THAT(parent.toLocal({200, 200}), isNear(Vec2{100, 20}));

    parent.setScale(0);
    // At scale 0 no local point can be worked out by dividing by the scale, and the answer must
    // still be no.
    EXPECT_FALSE(parent.covers({200, 300}));
}

TEST_F(GeometryTest, ALayersPositionIsItsCornerAndItsAnchorOnlyItsPivot) {
    auto& layer = scene().add<Layer>();
    EXPECT_EQ(layer.contentSize(), (Size{540, 960}));
    layer.setFrame({10, 20, 100, 50});
    layer.setAnchor(anchor::topRight);
    EXPECT_THAT(layer.boundingBox(), isNear(Rect{10, 20, 100, 50}));
    layer.setScale(0.5f);
    // The pivot, the top right corner {110, 70}, stays put while the box halves to 50 by 25: 110 -
    // 50 = 60 and 70 - 25 = 45.
    EXPECT_THAT(layer.boundingBox(), isNear(Rect{60, 45, 50, 25}));
}

TEST_F(GeometryTest, AFrameGivesItsSizeInPointsAndKeepsTheScale) {
    spriteFrames().loadAtlas("deck_2.plist");
    const Size pixels = spriteFrames().find("deck2_back.png")->pixels.size();
    director().setContentScaleFactor(2);
    Sprite sprite;
    sprite.setScale(3);
    sprite.showFrame("deck2_back.png");
    EXPECT_THAT(sprite.contentSize(), isNear(pixels * 0.5f));
    EXPECT_THAT(sprite.boundingBox().size(), isNear(pixels * 1.5f));
}

TEST_F(GeometryTest, ALabelIsAsLargeAsItsKernedTextAndKeepsItsHeightWhenEmpty) {
    const auto width = [](const char* text) { return Label(bitmapFont, text).contentSize().width; };
    EXPECT_LT(width("AV"), width("A") + width("V") - 0.5f);

    Label label(bitmapFont, "88");
    const Size size = label.contentSize();
    label.setContentSize({1, 1});
    EXPECT_EQ(label.contentSize(), size);
    label.setText("");
    EXPECT_EQ(label.contentSize(), (Size{0, size.height}));
    EXPECT_EQ(OutlineLabel(outlineFont, 20, "").contentSize().height,
              OutlineLabel(outlineFont, 20, "x").contentSize().height);
}

TEST_F(GeometryTest, WrappedTextStaysInsideItsBoxHoweverLong) {
    auto& label = scene().add<OutlineLabel>(outlineFont, 35.0f,
                                            "one two three four five six seven eight nine ten eleven", Size{200, 90});
    label.setPosition({270, 480});
    ASSERT_EQ(label.contentSize(), (Size{200, 90}));

    const Image image = screenshot();
    // Starts as a point at the label's centre, as a start at {0, 0} would stretch the box to the
    // screen's corner.
    Rect ink{270, 480, 0, 0};
    for (int y = 0; y < 960; ++y)
        for (int x = 0; x < 540; ++x)
            if (image.at(x, y).r > 0)
                ink = ink.including({static_cast<float>(x), static_cast<float>(y)});
    EXPECT_THAT(ink.width, testing::AllOf(testing::Gt(150), testing::Le(200)));
    EXPECT_THAT(ink.height, testing::AllOf(testing::Gt(50), testing::Le(90)));
    EXPECT_NEAR(ink.center().x, 270, 3);
}

} // namespace
} // namespace solitaire
