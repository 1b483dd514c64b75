/*
 * Stacks the valley's pictures by depth and then spawns a burst of rain at a steady interval. Each
 * burst consults a Weather shared by all layers of this kind, which decides when the wind turns
 * and when lightning strikes. Drops and flashes are children that remove themselves when their
 * actions end, so they do not pile up.
 */
#include "ui/seasons/SpringLayer.h"

#include "engine/base/Singleton.h"
#include "ui/nodeutils.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace solitaire {
namespace {

namespace depth {
constexpr int sky = 0;
constexpr int landscape = 100;
constexpr int foreground = 300;
constexpr int veil = 1000;
constexpr int rain = 2000;
constexpr int lightning = 3000;
} // namespace depth

constexpr Color backdropColor{254, 255, 215};
constexpr Color veilColor{10, 10, 10, 155};
constexpr std::array lightningColors{Color{106, 168, 166}, Color{240, 240, 0}, Color{0, 0, 240}, Color{240, 240, 240}};

constexpr unsigned burstsPerWindChange = 30;
// A multiple of burstsPerWindChange, so lightning always comes together with a change of wind.
constexpr unsigned burstsPerLightning = 150;

/// The wind comes from the C library's generator, never seeded, so that it moves nothing in the shared engine's
/// sequence.
float drawWind() {
    constexpr double range = 2147483648.0;                  // one more than the largest value that rand gives here
    return static_cast<float>(std::rand() / range * 2 - 1); // NOLINT(cert-msc30-c,cert-msc50-cpp)
}

/// The weather outlives any one layer.
struct Weather {
    // Counts on across layers, so only the very first burst is certain to bring wind and lightning
    // at once; a later layer carries on in mid-cycle.
    unsigned bursts = 0;
    float wind = drawWind();
    /// How far to the side of its landing place a drop starts.
    float slant = 0;

    void changeWind(float landscapeHeight) {
        const float direction = randomBool() ? 1 : -1;
        // For a landscape 1000 high, drops start 250 to 500 points to one side.
        slant = direction * std::trunc(landscapeHeight * randomReal(0.25f, 0.5f));
        wind = drawWind();
    }
};

Action fadeWithin(float shortest, float longest, int faintest, int strongest) {
    // Drawn in a statement of its own, because C++ does not fix the order in which a call's
    // arguments are evaluated. Both values are drawn when the action is built, so a repeated fade
    // keeps them.
    const float seconds = randomReal(shortest, longest);
    return fadeTo(seconds, randomInt(faintest, strongest));
}

} // namespace

SpringLayer::SpringLayer() {
    add<LayerColor>(backdropColor);
    addChild(std::make_shared<LayerColor>(veilColor), depth::veil);
    // Must be set before the waterfall, the sun and the rain, which all measure by it.
    landscape_ = addScenery("spring_bg.png", anchor::bottomLeft, {}, 1, depth::landscape).contentSize();
    addWaterfall();
    addScenery("spring_left.png", anchor::bottomLeft, {}, 0.3888889f, depth::foreground);
    addScenery("spring_right.png", anchor::bottomRight, contentSize().at(1, 0), 0.4694444f, depth::foreground);
    addScenery("spring_sun.png", anchor::middle, landscape_.at(0.76f, 0.8f), 0.637037f, depth::sky);

    // Wind lies between -1 and 1, so the pause is between 0.7 and 3.7 seconds and cannot reach
    // zero. It is drawn once and holds for the life of the layer.
    const float betweenBursts = singleton<Weather>().wind + randomReal(1.7f, 2.7f);
    run(repeatForever(sequence(call([this] { spawnRainBurst(); }), delay(betweenBursts))));
    addEventListener();
}

void SpringLayer::addWaterfall() {
    const Vec2 foot{contentSize().width / 2, 0.08309179f * landscape_.height};
    Sprite& waterfall = addScenery("water_fall_back.png", anchor::bottom, foot, 0.08425926f, depth::landscape);
    const Size shown = waterfall.boundingBox().size();
    for (int i = 0; i < 3; ++i) {
        auto& stripe = waterfall.add<Sprite>("water_fall_" + std::to_string(i + 1) + ".png");
        stripe.setAnchor(anchor::topLeft);
        stripe.setPosition(shown.at(0.33f * static_cast<float>(i), 1));
        nodeutils::set_width(stripe, 0.3f * shown.width);

        // Upper limits of 3, 6 and 9 seconds let the stripes shimmer out of step.
        const float slowest = 3 * static_cast<float>(i + 1);
        stripe.run(repeatForever(sequence({fadeWithin(2.5f, slowest, 20, 50), fadeWithin(2.5f, slowest, 220, 255)})));
    }
}

void SpringLayer::spawnRainBurst() {
    auto& weather = singleton<Weather>();
    // The wind has to turn before the drops are added, as they read the new slant.
    if (weather.bursts % burstsPerWindChange == 0)
        weather.changeWind(landscape_.height);
    if (weather.bursts % burstsPerLightning == 0)
        addLightning();
    // Some drops land beside the screen, so that slanting rain still covers all of it.
    for (int i = -9; i <= 40; ++i) {
        // At a width of 900, the drops land every 30 points from -270 to 1200.
        const float x = static_cast<float>(i) * contentSize().width / 30;
        addRaindrop({x + weather.slant, 0.67f * contentSize().height}, {x, 0});
    }
    ++weather.bursts;
}

void SpringLayer::addLightning() {
    // The colours flash together, but each draws its own timings, so the mixture varies. A flash
    // is over within a second.
    for (const Color color : lightningColors)
        addChild(std::make_shared<LayerColor>(color.withAlpha(0)), depth::lightning)
            .run(sequence({fadeWithin(0.05f, 0.1f, 70, 120), fadeWithin(0.06f, 0.15f, 120, 200),
                           fadeWithin(0.2f, 0.3f, 20, 110), fadeWithin(0.2f, 0.4f, 10, 20), removeSelf()}));
}

void SpringLayer::addRaindrop(Vec2 start, Vec2 target) {
    Sprite& drop = addDetail("spring_rain.png", start, depth::rain);
    const Vec2 path = target - start;
    drop.setRotation(90 - std::atan2(path.y, path.x) * degreesPerRadian);
    drop.setScale({1, randomReal(0.4f, 1.3f)});
    drop.setOpacity(0);
    // The move takes at least 3 seconds and the fades at most 3, so the move decides when the drop
    // is removed, 4.5 to 8.5 seconds after it was added.
    drop.run(sequence({delay(randomReal(1.5f, 3.5f)),
                       spawn({moveTo(randomReal(3, 5), target), fadeWithin(2, 3, 100, 140), fadeWithin(1, 3, 10, 40)}),
                       removeSelf()}));
}

} // namespace solitaire
