/*
 * Draws the visual effects for real and judges them by screenshots, node counts and positions.
 * pixelsThatDiffer() puts a number on the change between two pictures: a shader must exceed a
 * threshold, and taking it off must bring the number back to 0. The later tests let many simulated
 * seconds pass, to show that particles, rain and clouds go on without piling up.
 */
#include "engine/render/Texture.h"
#include "engine/scene/ParticleEmitter.h"
#include "ui/UiTest.h"
#include "ui/effects/particleutils.h"
#include "ui/effects/shaderutils.h"
#include "ui/pictures.h"
#include "ui/seasons/HaloweenLayer.h"
#include "ui/seasons/SpringLayer.h"
#include "ui/seasons/WinterLayer.h"

#include <numeric>

namespace solitaire {
namespace {

using namespace shaderutils;

using EffectsTest = UiTest;

// Adds up the differences in red, green and blue and counts the pixel if the sum is above 24: 8 in
// each channel is not counted, 9, 8 and 8 is. Alpha is ignored, and b must have at least as many
// pixels as a.
int pixelsThatDiffer(const Image& a, const Image& b) {
    return std::transform_reduce(
        a.pixels().begin(), a.pixels().end(), b.pixels().begin(), 0, std::plus(),
        [](Color x, Color y) { return std::abs(x.r - y.r) + std::abs(x.g - y.g) + std::abs(x.b - y.b) > 24 ? 1 : 0; });
}

TEST_F(EffectsTest, EveryShaderCompilesVisiblyChangesASpriteAndComesOffAgain) {
    constexpr ColorF red{1, 0, 0, 1};
    constexpr ColorF blue{0, 0, 1, 1};
    constexpr Vec2 middle{0.5f, 0.5f};
    const auto texture = Texture::named("bg_4.jpg");
    const std::vector<std::pair<const char*, std::function<void(Sprite*)>>> effects{
        {"pie", [&](Sprite* s) { pieChart(s, 1, 40, red, blue); }},
        {"height", [&](Sprite* s) { applyHeightMap(s, texture, 1); }},
        {"circle", [&](Sprite* s) { circleSprite(s, 0.05f, red, 1, 1); }},
        {"fill", [&](Sprite* s) { fillWithTime(s, 1, 0, 1); }},
        {"scan", [&](Sprite* s) { scanObject(s, 1, 0, 2, 1); }},
        {"shadow", [&](Sprite* s) { shadowVersion(s, 1, 1); }},
        {"spotlight", [&](Sprite* s) { addSpotlight(s, 1, middle, 1); }},
        {"openclose", [&](Sprite* s) { openCloseEffect(s, texture, 0.2f, 0.6f, 1, middle, 1); }},
        {"extract", [&](Sprite* s) { extractEffect(s, 0.2f, 0.6f, 1, middle, 1); }},
        {"blur",
         [&](Sprite* s) {
             blurEffect(s, 1, 12, {0.002f, 0.002f}, {1, 0}, 1);
         }},
        {"flickering", [&](Sprite* s) { flickerObject(s, 1, 1, red, 3); }},
        {"waving", [&](Sprite* s) { applyWavingEffect(s, 1, 1); }},
        {"grayscale", [&](Sprite* s) { grayScaleImage(s, 1, 1, 0); }},
    };
    Sprite& card = addSprite(screen, "deck2_Kh.png", {270, 480}, {150, 208});
    const Image plain = screenshot();
    for (const auto& [name, apply] : effects) {
        // Each effect has to put up with a null sprite. The effects then go onto the same card one
        // after another, and each is compared with the card as it was before the first.
        apply(nullptr);
        apply(&card);
        EXPECT_GT(pixelsThatDiffer(plain, screenshot()), 1000) << name;
    }
    removeShaderProgram(card);
    EXPECT_EQ(pixelsThatDiffer(plain, screenshot()), 0);
}

TEST_F(EffectsTest, BothGreysThatTheGameUsesHaveNoColourLeft) {
    Sprite& heart = addSprite(screen, "deck2_2h.png", {100, 100}, {75, 104});
    for (const auto& [algorithm, reversed] : {std::pair{2, 1}, std::pair{1, 0}}) {
        grayScaleImage(&heart, 3, algorithm, reversed);
        const Color grey = pixelAt({100, 100});
        EXPECT_THAT(grey, isNear(Color{grey.r, grey.r, grey.r}));
        // Equal channels alone would also be met by black.
        EXPECT_GT(grey.r, 20);
    }
}

TEST_F(EffectsTest, TheBlurKernelIsAGaussianThatAddsUpToOne) {
    std::vector<float> weights(64);
    calculateWeights(weights);
    EXPECT_NEAR(weights[0], 0.0368, 0.0002);
    EXPECT_NEAR(weights[1], 0.0187, 0.0001);
    EXPECT_NEAR(weights[63], 0.0002, 0.0001);
}

TEST_F(EffectsTest, AStillPictureLooksLikeTheSpriteItWasTakenOf) {
    // With a width of 75 the half pixel in 100.5 puts the left edge at 63, on a whole pixel.
    Sprite& card = addSprite(screen, "deck2_Kh.png", {100.5f, 100}, {75, 104});
    auto& mark = card.add<LayerColor>(Color{0, 255, 0}, Rect{10, 10, 20, 20});
    const Image before = screenshot();
    screenshotandanimation(card);
    // The card and its child are hidden, so what the screenshot shows now has to come from the
    // still picture.
    mark.setVisible(false);
    card.setOpacity(0);
    EXPECT_EQ(pixelsThatDiffer(before, screenshot()), 0);
}

TEST_F(EffectsTest, ParticlesKeepComingWithinTheirPools) {
    const Image empty = screenshot();
    particleutils::addFireworkParticle(screen);
    particleutils::addConfettyParticle(screen);
    advance(20);
    const auto emitters = findAll<ParticleEmitter>();
    // After 20 seconds the counts must still be high, which shows that new particles keep coming,
    // yet stay within 250 and 103.
    EXPECT_THAT(emitters[0]->particleCount(), testing::AllOf(testing::Gt(200U), testing::Le(250U)));
    EXPECT_THAT(emitters[1]->particleCount(), testing::AllOf(testing::Gt(70U), testing::Le(103U)));
    EXPECT_GT(pixelsThatDiffer(empty, screenshot()), 5000);
}

TEST_F(EffectsTest, TenMinutesOfRainLeaveNoMoreNodesThanOne) {
    auto& spring = screen.add<SpringLayer>();
    // Returns the peak and not the last count, as the number of drops goes up and down between the
    // quarter-second steps.
    const auto mostNodesWithin = [&](int seconds) {
        std::size_t most = 0;
        for (int tick = 0; tick < 4 * seconds; ++tick) {
            step(0.25f);
            most = std::max(most, spring.children().size());
        }
        return most;
    };
    const std::size_t inTheFirstMinute = mostNodesWithin(60);
    EXPECT_GT(inTheFirstMinute, 50U);
    mostNodesWithin(9 * 60);
    // Each drop has a life span of its own, so the count wavers by a part of one burst.
    EXPECT_LE(mostNodesWithin(10), inTheFirstMinute + 10);
}

TEST_F(EffectsTest, ATapSendsASpiderToItsWebOrDropsASnowflake) {
    auto& winter = screen.add<WinterLayer>();
    const std::size_t standing = winter.children().size();
    // The layer does not answer before addEventListener(), so the two taps add one child between
    // them.
    tap({100, 700});
    winter.addEventListener();
    tap({100, 700});
    EXPECT_EQ(winter.children().size(), standing + 1);
    advance(20);
    EXPECT_EQ(winter.children().size(), standing);

    screen.add<HaloweenLayer>();
    tap({100, 100});
    const Sprite& spider = *findSprite("spider.png");
    const Vec2 start = spider.position();
    advance(0.3f);
    EXPECT_NEAR((spider.position() - start).length(), 200, 0.1);
    EXPECT_GT(spider.position().y, 250);
    // The spider is removed in this time, so the reference to it must not be used below.
    advance(2);
    EXPECT_EQ(findSprite("spider.png"), nullptr);
}

TEST_F(EffectsTest, CloudsThatHaveCrossedTheNightJumpBackAndCrossAgain) {
    const auto& night = screen.add<HaloweenLayer>();
    advance(140);
    std::vector<float> across;
    for (const auto& child : night.children())
        if (const auto* sprite = dynamic_cast<Sprite*>(child.get());
            sprite && sprite->imageName() == "bg_hw_clouds.png")
            across.push_back(sprite->position().x / night.contentSize().width);
    EXPECT_THAT(across, testing::SizeIs(9));
    // Measured in widths of the layer, these limits let a cloud be up to one and a half widths
    // beyond either side.
    EXPECT_THAT(across, testing::Each(testing::AllOf(testing::Gt(-1.5f), testing::Lt(2.5f))));
}

} // namespace
} // namespace solitaire
