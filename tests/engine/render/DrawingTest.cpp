/*
 * Draws small scenes through the real renderer and compares single pixels or whole screenshots
 * with colours worked out by hand. Scene coordinates start at the bottom left with y pointing up,
 * whereas image rows count down from the top. Some tests also read the renderer's counts of draw
 * calls and triangles, because a shortcut such as batching or a kept picture must save work
 * without changing a pixel. The pictures are mostly painted in code, so the expected colours do
 * not depend on asset files.
 */
#include "engine/io/Files.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"
#include "engine/scene/Capture.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/OutlineLabel.h"
#include "engine/scene/ProgressBar.h"
#include "support/EngineHarness.h"

#include <algorithm>
#include <optional>
#include <set>
#include <span>

namespace solitaire {
namespace {

constexpr Color black{0, 0, 0};
constexpr Color red{255, 0, 0};
constexpr Color green{0, 255, 0};
constexpr Color blue{0, 0, 255};

Image imageOf(PixelSize size, const std::function<Color(int x, int y)>& paint) {
    Image image(size);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            image.at(x, y) = paint(x, y);
    return image;
}

std::shared_ptr<Texture> textureOf(PixelSize size, const std::function<Color(int x, int y)>& paint) {
    return std::make_shared<Texture>(imageOf(size, paint));
}

/// Shares what lies in the slot without owning it, so that the slot can make a new one in the very same place.
template <class T>
std::shared_ptr<T> inPlace(std::optional<T>& slot) {
    // The pointer is built on an empty owner, so it never deletes anything, and the slot has to
    // live as long as something draws from it. After reset and emplace the same pointer leads to
    // the new object.
    return {std::shared_ptr<void>(), &*slot};
}

class DrawingTest : public EngineTest {
protected:
    static LayerColor& addBox(Node& parent, Color color, Rect frame, int zOrder = 0) {
        return parent.addChild(std::make_shared<LayerColor>(color, frame), zOrder);
    }

    Sprite& addPicture(std::shared_ptr<Texture> texture, Vec2 position) {
        auto& sprite = scene().add<Sprite>();
        sprite.showTexture(std::move(texture));
        sprite.setPosition(position);
        return sprite;
    }
};

TEST_F(DrawingTest, NegativeChildrenLieBehindTheirParentAndEqualOnesInTheOrderOfAdding) {
    auto& parent = addBox(scene(), red, {0, 0, 100, 10});
    auto& first = addBox(parent, white, {40, 0, 40, 10}, 3);
    addBox(parent, blue, {60, 0, 20, 10});
    // Reaches 20 points beyond its parent, so green shows at x 110 but is hidden by the red parent
    // at x 20.
    addBox(parent, green, {0, 0, 120, 10}, -1);
    EXPECT_EQ(pixelAt({20, 5}), red);
    EXPECT_EQ(pixelAt({110, 5}), green);
    EXPECT_EQ(pixelAt({70, 5}), white);
    // White now shares order 0 with blue. It was added first, so blue covers it at x 70, although
    // white's order was the last to be set.
    first.setZOrder(0);
    EXPECT_EQ(pixelAt({70, 5}), blue);
    EXPECT_EQ(pixelAt({50, 5}), white);
}

TEST_F(DrawingTest, ColourAndOpacityReachChildrenOnlyWhereSwitchedOn) {
    auto& parent = scene().add<Node>();
    addBox(parent, white, {0, 0, 10, 10});
    parent.setColor({255, 0, 255});
    parent.setOpacity(128);
    EXPECT_EQ(pixelAt({5, 5}), white);
    parent.setCascading(true);
    // White tinted with (255, 0, 255) at an opacity of 128 out of 255 over black gives 128 in red
    // and blue.
    EXPECT_THAT(pixelAt({5, 5}), isNear(Color{128, 0, 128}));
}

TEST_F(DrawingTest, ClippingNestsAndEndsWithItsNode) {
    auto& outer = scene().add<ClippingNode>();
    // The stencil is transparent on purpose: its shape clips, not its colour.
    outer.stencil().drawRect({0, 0, 100, 100}, transparent);
    auto& inner = outer.add<ClippingNode>();
    inner.setPosition({100, 50});
    inner.stencil().drawCircle({}, 40, white);
    addBox(inner, red, {-600, -600, 2000, 2000});
    addBox(outer, green, {0, 0, 540, 20});
    addBox(scene(), blue, {0, 200, 540, 20});

    // Red needs both stencils: (120, 50) is inside the circle but outside the outer square, and
    // (65, 85) is about 49 points from the circle's centre, more than its radius of 40. Green at
    // (95, 15) lies over the red, being added later, and ends at x 100. Blue belongs to neither
    // clip, so it proves that clipping has ended.
    const std::vector<std::pair<Vec2, Color>> expected{{{80, 50}, red},   {{120, 50}, black}, {{65, 85}, black},
                                                       {{95, 15}, green}, {{120, 10}, black}, {{300, 210}, blue}};
    for (const auto& [point, color] : expected)
        EXPECT_EQ(pixelAt(point), color) << testing::PrintToString(point);
}

TEST_F(DrawingTest, RoundEdgesAreSmoothAndStraightOnesSharp) {
    auto& shapes = scene().add<DrawNode>();
    shapes.drawCircle({50, 910}, 40, white);
    shapes.drawRect({200, 900, 10, 10}, white);
    const Image image = screenshot();
    // Counts the different red values in a strip at the top of the image. A smooth rim gives many
    // shades between black and white, a sharp one only those two.
    const auto levelsIn = [&](int left, int right) {
        std::set<int> levels;
        for (int y = 0; y < 100; ++y)
            for (int x = left; x < right; ++x)
                levels.insert(image.at(x, y).r);
        return levels.size();
    };
    EXPECT_GT(levelsIn(0, 100), 20U);
    EXPECT_EQ(levelsIn(190, 220), 2U);
}

TEST_F(DrawingTest, APictureAtItsOwnSizeStaysUprightAndUnblurredBetweenPixels) {
    const auto stripes = textureOf({8, 8}, [](int x, int y) { return y == 0 ? red : x % 2 == 0 ? white : black; });
    // Position and scale both miss the pixel grid slightly. The expected pixels are those of an
    // unscaled picture lying exactly on 100 to 108: column 2 is white, column 3 is black, and
    // image row 0 is at the top, at y 107.
    addPicture(stripes, {104.4f, 103.7f}).setScale(0.97f);
    EXPECT_EQ(pixelAt({102, 103}), white);
    EXPECT_EQ(pixelAt({103, 103}), black);
    EXPECT_EQ(pixelAt({103, 107}), red);
}

TEST_F(DrawingTest, AMipmapGoesDownToOnePixelOfTheAverageColour) {
    Image corners({2, 2});
    corners.at(0, 0) = red;
    corners.at(1, 0) = blue;
    corners.at(0, 1) = green;
    corners.at(1, 1) = white;
    EXPECT_EQ(corners.halved().size(), (PixelSize{1, 1}));
    // In every channel two of the four pixels have 255, so the mean is 127.5, rounded up to 128.
    EXPECT_EQ(corners.halved().at(0, 0), (Color{128, 128, 128}));

    Image row({4, 1});
    row.at(0, 0) = row.at(1, 0) = red;
    row.at(2, 0) = row.at(3, 0) = black;
    // A side that is already 1 stays 1 while the other goes on halving, so narrow images also get
    // down to a single pixel.
    EXPECT_EQ(row.halved().size(), (PixelSize{2, 1}));
    EXPECT_EQ(row.halved().at(0, 0), red);

    // Without every level down to one pixel, a mipmapped texture draws nothing.
    Image plain({64, 16});
    std::ranges::fill(std::span(plain.data(), plain.pixels().size()), green);
    const std::string file = dataDirectory() + "plain.png";
    ASSERT_TRUE(plain.savePng(file));
    // At an eighth of its size the 64 by 16 picture covers 8 by 2 pixels, so it is drawn from its
    // smaller levels.
    addPicture(std::make_shared<Texture>(file, Texture::Filter::Mipmapped), {100, 100}).setScale(0.125f);
    EXPECT_EQ(pixelAt({100, 100}), green);
}

TEST_F(DrawingTest, BatchingReordersOnlyWhatDoesNotOverlap) {
    const auto texture = textureOf({10, 10}, [](int, int) { return blue; });
    // Each of the 20 pictures overlaps its own box but not the next box, 25 points on. All boxes
    // can therefore go into one draw call and all pictures into a second.
    for (float x = 0; x < 500; x += 25) {
        addBox(scene(), red, {x, 0, 20, 20});
        addPicture(texture, {x + 10, 10});
    }
    // Overlaps every pair, so it has to come after both batches and makes the third call. The
    // hidden box and the transparent one below add none.
    addBox(scene(), green, {0, 8, 540, 4});
    addBox(scene(), white, {0, 0, 540, 960}).setVisible(false);
    addBox(scene(), transparent, {0, 0, 540, 960});

    EXPECT_EQ(pixelAt({452, 2}), red);
    EXPECT_EQ(pixelAt({460, 6}), blue);
    EXPECT_EQ(pixelAt({460, 10}), green);
    EXPECT_EQ(director().renderer().drawCalls(), 3U);

    // Without a frame the box fills the screen. Being opaque, it makes everything beneath it
    // needless, and a count of 0 means that even its own colour arrives without a draw call.
    scene().add<LayerColor>(red);
    EXPECT_EQ(pixelAt({460, 10}), red);
    EXPECT_EQ(director().renderer().drawCalls(), 0U);
}

TEST_F(DrawingTest, WhatLiesStillBehindAMovingNodeIsDrawnFromOnePictureUntilItChanges) {
    // Translucent and lopsided, so that a picture blended twice or upside down would show.
    const auto corner = textureOf({60, 40}, [](int x, int y) {
        return x < 20 && y < 10 ? Color{200, 0, 0, 200} : Color{0, 0, 120, 120};
    });
    auto& table = scene().add<Node>();
    addBox(table, Color{10, 80, 10}, {0, 0, 540, 960});
    std::vector<Sprite*> resting;
    for (int card = 0; card < 8; ++card) {
        auto& sprite = table.addChild(std::make_shared<Sprite>(), card + 1);
        sprite.showTexture(corner);
        // The pictures are 60 wide but only 7 apart, so the translucent layers pile up and a wrong
        // blending order would alter the result.
        sprite.setPosition({100.0f + 7 * static_cast<float>(card), 700.5f});
        resting.push_back(&sprite);
    }
    auto& moving = table.addChild(std::make_shared<Sprite>(), 100);
    moving.showTexture(corner);
    const auto frameAt = [&](Vec2 place) {
        moving.setPosition(place);
        return screenshot().pixels();
    };

    // Drawn directly, before anything is kept.
    const auto direct = frameAt({130, 720});
    resting[3]->setVisible(false);
    const auto changed = frameAt({200.25f, 680});
    resting[3]->setVisible(true);
    // Both reference frames must differ, or the comparisons below could not tell an outdated
    // picture from a fresh one.
    ASSERT_FALSE(changed == direct);

    // Covers the children with an order below 100: the background and the eight resting sprites,
    // but not the moving one, whose order is exactly 100.
    table.setStillBelow(100);
    frameAt({300, 300});
    EXPECT_TRUE(frameAt({130, 720}) == direct) << "drawn into the picture and then from it";
    EXPECT_EQ(director().renderer().triangles(), 4U) << "the picture and the moving sprite, two quads";
    EXPECT_TRUE(frameAt({130, 720}) == direct) << "drawn from the picture alone";

    resting[3]->setVisible(false);
    // A change behind the moving node has to show in the very next frame, not only once a new
    // picture has been made.
    EXPECT_TRUE(frameAt({200.25f, 680}) == changed) << "drawn as it is when it has changed";
    EXPECT_TRUE(frameAt({200.25f, 680}) == changed) << "and from a new picture";
    EXPECT_EQ(director().renderer().triangles(), 4U);

    // The GL context may not have outlived the background.
    director().stopAnimation();
    director().startAnimation();
    EXPECT_TRUE(frameAt({200.25f, 680}) == changed);
    EXPECT_GT(director().renderer().triangles(), 4U) << "drawn directly while the picture is made again";
}

TEST_F(DrawingTest, ATextureOrShaderMadeWhereAFreedOneWasIsDrawnAnewBehindAMovingNode) {
    // Each new one lies in the very place of the one before, as the allocator may well put it.
    std::optional<Texture> texture;
    std::optional<Shader> shader;
    const auto paint = [&texture](Color color) {
        // The old texture must go first, so that the new one is built in the same storage. Its
        // address is then no sign that anything has changed.
        texture.reset();
        texture.emplace(imageOf({20, 20}, [color](int, int) { return color; }));
    };
    const auto grey = [&shader](int algorithm) {
        shader.reset();
        shader.emplace(Shader{"shaders/generic.vert",
                              "shaders/grayscale.frag",
                              {{"u_algorithm", algorithm}},
                              {.steady = true, .keepsOpacity = true}});
    };
    auto& table = scene().add<Node>();
    table.setStillBelow(100);
    paint(blue);
    auto& resting = table.add<Sprite>();
    // The sprite is given its texture only this once. After paint(red) no call reaches the sprite,
    // so the change has to be noticed from the texture itself; the same goes for the shader after
    // grey(1).
    resting.showTexture(inPlace(texture));
    resting.setPosition({100, 100});
    auto& moving = table.addChild(std::make_shared<Sprite>(), 100);
    moving.showTexture(textureOf({10, 10}, [](int, int) { return green; }));
    const auto frame = [&](float x) {
        // The moving sprite stays at y 400, far from the pixel that is read. A new x each time
        // keeps it moving.
        moving.setPosition({x, 400});
        return pixelAt({100, 100});
    };
    // The first frame is drawn directly, the second into the picture, the third from it alone.
    const auto settle = [&] {
        for (const float x : {300.0f, 310.0f, 320.0f})
            frame(x);
    };

    settle();
    paint(red);
    EXPECT_EQ(frame(330), red) << "a new texture";
    settle();
    grey(2);
    resting.setShader(inPlace(shader));
    EXPECT_THAT(frame(330), isNear(Color{76, 76, 76})) << "red in plain grey";
    settle();
    grey(1);
    EXPECT_THAT(frame(330), isNear(Color{59, 59, 59})) << "a new shader, which dims the grey";
}

TEST_F(DrawingTest, TheCameraMapsThePlaneOneToOneAndMagnifiesWhenItComesCloser) {
    frameSize = {1080, 1920};
    restartEngine();
    director().setDesignResolution({540, 960});
    addBox(scene(), red, {370, 0, 100, 960});
    // Two pixels make one point here, so the box begins at pixel 740. The two points read fall
    // into pixels 739 and 740, on either side of the edge.
    EXPECT_EQ(pixelAt({369.6f, 900}), black);
    EXPECT_EQ(pixelAt({370.1f, 900}), red);

    // Half of the distance at which 60 degrees span 960 points.
    scene().camera().setPosition3D({0, 0, -415.7f});
    EXPECT_EQ(pixelAt({468, 480}), black);
    EXPECT_EQ(pixelAt({472, 480}), red);
}

TEST_F(DrawingTest, AProgressBarShowsItsShareFromTheLeft) {
    auto& bar = scene().add<ProgressBar>();
    bar.showTexture(textureOf({100, 4}, [](int x, int) { return x < 20 ? red : green; }));
    bar.setPosition({50, 2});
    bar.setPercentage(30);
    // The bar covers x 0 to 100, and 30 percent ends at x 30. Red up to 20 and green after it show
    // that the picture is cut off, not squeezed: squeezed, red would already end at 6.
    EXPECT_EQ(pixelAt({18, 2}), red);
    EXPECT_EQ(pixelAt({28, 2}), green);
    EXPECT_EQ(pixelAt({32, 2}), black);
    // A share below zero counts as empty.
    bar.setPercentage(-50);
    EXPECT_EQ(pixelAt({1, 2}), black);
}

TEST_F(DrawingTest, ACaptureHoldsTheNodeUnscaledWithItsClippedChildren) {
    draw();
    auto& box = addBox(scene(), transparent, {300, 300, 40, 20});
    box.setScale(5);
    auto& clip = box.add<ClippingNode>();
    // The stencil leaves the upper left quarter of the box. Image rows count from the top, so that
    // quarter is rows 0 to 9, and (5, 15) and (25, 5) fall outside it. The box's scale of 5 does
    // not enter the 40 by 20 image.
    clip.stencil().drawRect({0, 10, 20, 10}, white);
    addBox(clip, red, {0, 0, 40, 20});

    const Image image = captureNode(box);
    EXPECT_EQ(image.size(), (PixelSize{40, 20}));
    EXPECT_EQ(image.at(5, 5), red);
    EXPECT_EQ(image.at(5, 15), transparent);
    EXPECT_EQ(image.at(25, 5), transparent);
}

TEST_F(DrawingTest, ASpriteOutlivesItsAtlas) {
    spriteFrames().loadAtlas("deck_2.plist");
    scene().add<Sprite>("deck2_2h.png").setPosition({100, 100});
    spriteFrames().unloadAtlas("deck_2.plist");
    // Unloading an atlas a second time must do no harm. The frame can no longer be found by name,
    // yet the sprite made before goes on drawing.
    spriteFrames().unloadAtlas("deck_2.plist");
    EXPECT_EQ(spriteFrames().find("deck2_2h.png"), nullptr);
    EXPECT_GT(pixelAt({100, 100}).r, 150);
}

TEST_F(DrawingTest, DamagedAndMissingAssetsAreLoggedAndDrawNothing) {
    // Read before assetDirectory is switched to the folder of damaged files.
    const std::string goodPng = *files().readAsset("deck_2-0.png");
    // Frame a.png is well formed but lies in a texture that is cut in half, while b.png has
    // numbers that cannot be used. The first 60 characters, used as cut.plist, stop inside a
    // closing tag.
    const std::string sheet = "<plist><dict><key>sheets</key><array><dict><key>texture</key><string>cut.png</string>"
                              "<key>frames</key><dict><key>a.png</key><string>0 0 50 50</string>"
                              "<key>b.png</key><string>1e99 x</string></dict></dict></array></dict></plist>";
    const std::vector<std::pair<std::string, std::string>> damaged{
        {"cut.png", goodPng.substr(0, goodPng.size() / 2)},
        {"noise.jpg", "\xFF\xD8\xFF\xE0 noise"},
        {"cut.plist", sheet.substr(0, 60)},
        {"sheet.plist", sheet},
        {"font.fnt", "common lineHeight=nan\npage file=\"cut.png\"\nchar id=65 width=1e30 height=-4\nkerning first="},
        {"font.ttf", "not a font"},
        {"bad.frag", "void main() { nonsense }"}};
    for (const auto& [name, content] : damaged)
        replaceFile(dataDirectory() + name, content);
    assetDirectory = dataDirectory();
    missingAssetsFail = false;
    restartEngine();

    for (const char* atlas : {"absent.plist", "cut.plist", "sheet.plist"})
        spriteFrames().loadAtlas(atlas);
    scene().add<Sprite>("a.png");
    scene().add<Sprite>("b.png");
    EXPECT_FALSE(scene().add<Sprite>().showFile("noise.jpg"));
    scene().add<Label>("font.fnt", "AB");
    scene().add<Label>("absent.fnt", "A");
    scene().add<OutlineLabel>("font.ttf", 20.0f, "A");
    // A sprite whose shader cannot be built is still expected to show its texture, here in plain
    // red.
    addPicture(textureOf({4, 4}, [](int, int) { return red; }), {100, 100})
        .setShader(std::make_shared<Shader>(Shader{"absent.vert", "bad.frag", {}, {}}));

    // The broken sprites and labels were never given a position, so whatever they drew would show
    // up near the origin.
    EXPECT_EQ(pixelAt({2, 2}), black);
    EXPECT_EQ(pixelAt({100, 100}), red);
    // Every failure has to name its cause in the log. The font describes only character 65, the
    // letter A, so the B in "AB" is reported as a missing glyph.
    for (const char* name : {"absent.plist", "cut.plist", "cut.png", "b.png", "noise.jpg", "glyph: B", "absent.fnt",
                             "font.ttf", "bad.frag"})
        EXPECT_GT(timesLogged(name), 0) << name;
}

} // namespace
} // namespace solitaire
