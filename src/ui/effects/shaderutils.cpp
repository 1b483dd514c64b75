#include "ui/effects/shaderutils.h"

#include "engine/app/Director.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Capture.h"

#include <cmath>

namespace solitaire::shaderutils {
namespace {

constexpr std::size_t blurWeightCount = 64;

void apply(Sprite* sprite, const std::string& effect, float time, std::vector<Shader::Uniform> uniforms,
           Shader::Traits traits = {}) {
    if (!sprite)
        return;
    const float now = static_cast<float>(director().framesDrawn()) * Director::frameInterval;
    uniforms.insert(uniforms.begin(), {{"u_time", now + time}, {"u_gtime", time}});
    sprite->setShader(std::make_shared<Shader>(
        Shader{"shaders/generic.vert", "shaders/" + effect + ".frag", std::move(uniforms), traits}));
}

float aspectOf(const Sprite* sprite) {
    return sprite && sprite->contentSize().height > 0 ? sprite->contentSize().width / sprite->contentSize().height : 1;
}

} // namespace

void pieChart(Sprite* sprite, float time, float percent, ColorF totalColor, ColorF winColor) {
    apply(sprite, "pie", time, {{"u_percent", percent}, {"u_totalColor", totalColor}, {"u_winColor", winColor}});
}

void applyHeightMap(Sprite* sprite, std::shared_ptr<Texture> heightMap, float time) {
    apply(sprite, "height", time, {{"u_map", std::move(heightMap)}});
}

void circleSprite(Sprite* sprite, float borderWidth, ColorF borderColor, float time, int algorithm) {
    apply(sprite, "circle", time,
          {{"u_aspectRatio", aspectOf(sprite)},
           {"u_borderWidth", borderWidth},
           {"u_borderColor", borderColor},
           {"u_algorithm", algorithm}});
}

void fillWithTime(Sprite* sprite, float time, int direction, int algorithm) {
    apply(sprite, "fill", time, {{"u_direction", direction}, {"u_algorithm", algorithm}});
}

void scanObject(Sprite* sprite, float time, int direction, int repeats, int algorithm) {
    apply(sprite, "scan", time, {{"u_direction", direction}, {"u_repeats", repeats}, {"u_algorithm", algorithm}});
}

void shadowVersion(Sprite* sprite, float time, int algorithm) {
    apply(sprite, "shadow", time, {{"u_algorithm", algorithm}});
}

void addSpotlight(Sprite* sprite, float time, Vec2 center, int algorithm) {
    apply(sprite, "spotlight", time,
          {{"u_aspectRatio", aspectOf(sprite)}, {"u_scenter", center}, {"u_algorithm", algorithm}});
}

void openCloseEffect(Sprite* sprite, std::shared_ptr<Texture> second, float startRadius, float endRadius, float time,
                     Vec2 center, int algorithm) {
    apply(sprite, "openclose", time,
          {{"u_algorithm", algorithm},
           {"u_center", center},
           {"u_texture2", std::move(second)},
           {"u_startRadius", startRadius},
           {"u_endRadius", endRadius}});
}

void extractEffect(Sprite* sprite, float startRadius, float endRadius, float time, Vec2 center, int algorithm) {
    apply(
        sprite, "extract", time,
        {{"u_algorithm", algorithm}, {"u_center", center}, {"u_startRadius", startRadius}, {"u_endRadius", endRadius}});
}

void blurEffect(Sprite* sprite, float time, int radius, Vec2 pixelSize, Vec2 direction, int algorithm) {
    std::vector<float> weights(blurWeightCount);
    calculateWeights(weights);
    apply(sprite, "blur", time,
          {{"u_algorithm", algorithm},
           {"u_radius", radius},
           {"u_pixelSize", pixelSize},
           {"u_direction", direction},
           {"u_weights", weights}});
}

void flickerObject(Sprite* sprite, float time, int algorithm, ColorF flickerColor, int repeats) {
    apply(sprite, "flickering", time,
          {{"u_algorithm", algorithm}, {"u_flickerColor", flickerColor}, {"u_repeats", repeats}});
}

void applyWavingEffect(Sprite* sprite, float time, int algorithm) {
    apply(sprite, "waving", time, {{"u_algorithm", algorithm}});
}

void grayScaleImage(Sprite* sprite, float time, int algorithm, int reversed) {
    // Only the first way of greying runs with the clock.
    apply(sprite, "grayscale", time, {{"u_algorithm", algorithm}, {"u_reversed", reversed}},
          {.steady = algorithm != 0, .keepsOpacity = true});
}

void removeShaderProgram(Sprite& sprite) {
    sprite.setShader(nullptr);
}

void screenshotandanimation(Sprite& sprite) {
    auto still = std::make_shared<Sprite>();
    still->showTexture(std::make_shared<Texture>(captureNode(sprite)));
    still->setPosition(sprite.contentSize().center());
    sprite.addChild(still, 2);
}

std::span<float> calculateWeights(std::span<float> weights) {
    // The standard deviation is a third of the kernel's reach.
    constexpr float area = 0.8355428f;
    constexpr float falloff = 4.4999995f;
    if (weights.empty())
        return weights;
    const auto count = static_cast<float>(weights.size());
    weights[0] = 1;
    for (std::size_t i = 1; i < weights.size(); ++i) {
        const float x = static_cast<float>(i) / (count - 1);
        weights[i] = std::exp(-x * x * falloff) / (count * area);
        weights[0] -= 2 * weights[i];
    }
    return weights;
}

} // namespace solitaire::shaderutils
