/*
 * Composes the scene once in the constructor, placing the smoke and the lights by the camper's
 * scaled height, and animates it with actions that repeat forever. Random values are drawn while
 * an action is being built, so each picture repeats its own pattern in every round. Snowflakes
 * from the sky and from taps share addSnowflake and snowfall. The constructor does not register
 * for touches; taps count only after addEventListener has been called.
 */
#include "ui/seasons/WinterLayer.h"

#include "engine/render/SpriteFrameCache.h"

#include <array>
#include <limits>
#include <random>

namespace solitaire {
namespace {

// Must match the lengths of waits and shapes, which are indexed up to this number.
constexpr int snowflakeShapes = 6;
constexpr int lightFrames = 51;

template <class Values>
void shuffleForwards(Values& values, std::minstd_rand0& generator) {
    // Swaps each element with one at a random place up to its own, which makes every order equally
    // likely. The first has nowhere to go, so the loop starts at 1.
    for (std::size_t i = 1; i < values.size(); ++i)
        std::swap(values[i], values[std::uniform_int_distribution<std::size_t>(0, i)(generator)]);
}

} // namespace

WinterLayer::WinterLayer() {
    spriteFrames().loadAtlas("winter_layer.plist");
    const float w = contentSize().width;
    add<LayerColor>(Color{80, 80, 80, 150});
    const float camper =
        addScenery("camper_base.png", anchor::bottom, {0.5f * w, 0}, 1.1296296f, 200).boundingBox().height;
    addScenery("smoke.png", anchor::bottom, {0.6f * w, 0.5f * camper}, 0.5f, 200);
    addScenery("ice_on_right.png", anchor::bottomRight, {1.05f * w, 0}, 0.36f, 400);
    addScenery("aura.png", anchor::bottomLeft, {-0.07f * w, 0}, 0.345f, 400);
    addLights({0.5f * w, 0.3f * camper});
    for (int i = 0; i < 100; ++i)
        addSpeck();
    addSnowflakes();
    for (int i = 0; i < 10; ++i)
        addGlow();
    for (int i = 0; i < 2; ++i)
        addShootingStar();
}

Vec2 WinterLayer::randomSkyPoint(float highest) const {
    const float w = contentSize().width;
    // The sky begins as high as the layer is wide: at a width of 1000 and a highest of 1800, y
    // lies between 1000 and 1800.
    return {w * randomReal(0.1f, 0.9f), randomReal(w, highest)};
}

void WinterLayer::addLights(Vec2 position) {
    std::vector<std::string> frames(lightFrames);
    for (int i = 0; i < lightFrames; ++i)
        frames[i] = "light_" + std::to_string(i) + "@2x.png";
    Sprite& lights = addDetail(frames.front(), position, 201);
    lights.setAnchor(anchor::bottom);
    lights.setScale(3);
    lights.run(repeatForever(animate(frames, 0.08f)));
}

void WinterLayer::addSpeck() {
    const float w = contentSize().width;
    // A speck starts no higher than one width and sinks by a full width, so it has reached the
    // bottom edge or passed it when the move of zero seconds puts it back.
    addDetail("bg_hw_stars.png", {w * randomReal(), w * randomReal(0.5f, 1)})
        .run(repeatForever(sequence(moveBy(randomReal(3.5f, 7), {0, -w}), moveBy(0, {0, w}))));
}

void WinterLayer::addSnowflakes() {
    std::array waits{randomReal(0, 15),  randomReal(0, 15),  randomReal(10, 20),
                     randomReal(15, 30), randomReal(20, 35), randomReal(20, 45)};
    std::array shapes{1, 4, 2, 5, 3, 6};
    std::minstd_rand0 generator(randomInt(0, std::numeric_limits<int>::max()));
    // Shuffling the waits and the shapes separately pairs any shape with any wait.
    shuffleForwards(waits, generator);
    shuffleForwards(shapes, generator);

    // The flake is hidden before its opacity, place and rotation are reset, so the jump back to
    // the sky is not seen. The resets are needed because snowfall leaves it faded, sunk and
    // turned.
    for (int i = 0; i < snowflakeShapes; ++i)
        addSnowflake(shapes[i], randomSkyPoint(1.5f * contentSize().width))
            .run(repeatForever(sequence({delay(waits[i]), show(), snowfall(), hide(), fadeTo(0, 255),
                                         moveTo(0, randomSkyPoint(contentSize().height)), rotateTo(0, 0)})));
}

Sprite& WinterLayer::addSnowflake(int shape, Vec2 position) {
    Sprite& flake = addDetail("snow_" + std::to_string(shape) + ".png", position, randomInt(202, 500));
    flake.setVisible(false);
    return flake;
}

// All four tracks last equally long. With 16 seconds, the sway, the sinking and the spinning take
// four quarters of 4 each, while the fade waits 4.8 and runs for 11.2. The flake sinks by 0.8 to
// 1.2 widths in all.
Action WinterLayer::snowfall() const {
    const float w = contentSize().width;
    const float seconds = randomReal(14, 20);
    const float quarter = seconds / 4;
    std::vector<Action> sinking;
    std::vector<Action> spinning;
    for (int i = 0; i < 4; ++i) {
        sinking.push_back(moveBy(quarter, {0, -w * randomReal(0.2f, 0.3f)}));
        // A direction of 0 lets the flake rest from spinning for that quarter.
        const int direction = randomInt(-1, 1);
        spinning.push_back(rotateBy(quarter, static_cast<float>(direction * randomInt(45, 65))));
    }
    return spawn(sway(quarter, 0.03f * w), sequence(sinking),
                 sequence(delay(0.3f * seconds), fadeTo(0.7f * seconds, 100)), sequence(spinning));
}

void WinterLayer::addGlow() {
    const std::string frame = "snow_circle_" + std::to_string(randomInt(1, 2)) + ".png";
    const float across = randomReal();
    Sprite& glow = addDetail(frame, contentSize().at(across, randomReal(0.2f, 0.8f)));
    // The same opacity at which each round ends, so that every round starts equally faint.
    glow.setOpacity(20);
    glow.setVisible(false);
    const float swelling = randomReal(3, 5);
    const float fading = randomReal(3, 5);
    glow.run(
        repeatForever(sequence(delay(randomReal(3, 50)), show(), spawn(fadeTo(swelling, 255), scaleTo(swelling, 2)),
                               spawn(fadeTo(fading, 20), scaleTo(fading, 0.5f)), hide())));
}

void WinterLayer::addShootingStar() {
    const float h = contentSize().height;
    Sprite& star = addDetail("falling_star.png", randomSkyPoint(0.9f * h));
    star.setOpacity(10);
    star.setVisible(false);
    const float brightening = randomReal(3, 5);
    const float fading = randomReal(1, 2);
    // The fall lasts as long as both fades together: 4 seconds of brightening and 1.5 of fading
    // make a move of 5.5.
    const Action fall = spawn(sequence(fadeTo(brightening, 255), fadeTo(fading, 50)),
                              moveBy(brightening + fading, {0, -h * randomReal(0.15f, 0.25f)}));
    // Shown before the delay, so the star waits as a faint point at opacity 10 and only then
    // falls.
    star.run(repeatForever(sequence(
        {show(), delay(randomReal(3, 10)), fall, hide(), fadeTo(0, 10), moveTo(0, randomSkyPoint(0.9f * h))})));
}

void WinterLayer::touchEndedEvent(Vec2 location) {
    // Runs once and removes its flake, or every tap would leave a hidden child behind.
    addSnowflake(randomInt(1, snowflakeShapes), location).run(sequence(show(), snowfall(), hide(), removeSelf()));
}

} // namespace solitaire
