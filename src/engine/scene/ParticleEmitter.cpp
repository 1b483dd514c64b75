/*
 * Simulates particles in the node's own space and draws each as a tinted copy of one generated
 * dot. An action started in the constructor calls `update` every frame, which emits, moves and
 * then removes particles. `draw` changes nothing and relies on `update` having removed the expired
 * ones.
 */
#include "engine/scene/ParticleEmitter.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

SpriteFrame softDot() {
    constexpr int side = 32;
    constexpr float radius = side / 2.0f;
    Image image({side, side});
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const Vec2 offset{static_cast<float>(x) + 0.5f - radius, static_cast<float>(y) + 0.5f - radius};
            // The alpha before conversion is above 1 up to 9.6 pixels from the centre, then falls
            // to 0 at 16, which gives a solid core with a soft rim.
            image.at(x, y) = ColorF{1, 1, 1, 2.5f * (1 - offset.length() / radius)}.toBytes().premultiplied();
        }
    return {std::make_shared<Texture>(std::move(image)), {0, 0, side, side}};
}

float vary(Varying<float> range) {
    return range.value + range.variance * randomReal(-1, 1);
}

ColorF vary(const Varying<ColorF>& range) {
    const auto channel = [&](float ColorF::*member) {
        // Variance can leave the range of a channel: an alpha of 1 with variance 0.1 may come out
        // as 1.1 and is held to 1.
        return std::clamp(vary(Varying<float>{range.value.*member, range.variance.*member}), 0.0f, 1.0f);
    };
    return {channel(&ColorF::r), channel(&ColorF::g), channel(&ColorF::b), channel(&ColorF::a)};
}

ColorF mix(ColorF from, ColorF to, float t) {
    return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
            std::lerp(from.a, to.a, t)};
}

} // namespace

ParticleEmitter::ParticleEmitter(const ParticleSettings& settings) : settings_(settings), dot_(softDot()) {
    particles_.reserve(settings_.capacity);
    // The callback may hold `this` because the action belongs to the node itself.
    run(everyFrame([this](float seconds) { update(seconds); }));
}

ParticleEmitter::Particle ParticleEmitter::emit() const {
    const float angle = vary(settings_.angle) / degreesPerRadian;
    return {.position = {},
            .velocity = Vec2{std::cos(angle), std::sin(angle)} * vary(settings_.speed),
            .age = 0,
            .life = vary(settings_.life),
            .size = vary(settings_.size),
            .startColor = vary(settings_.startColor),
            .endColor = vary(settings_.endColor)};
}

void ParticleEmitter::update(float seconds) {
    // The fraction of a particle left over is carried to the next frame. At 430 per second and
    // 0.01 seconds, 4 are emitted and 0.3 stays owed. The debt is paid even when the emitter is
    // full, so no burst follows once there is room.
    for (owed_ += settings_.perSecond * seconds; owed_ >= 1; owed_ -= 1)
        if (particles_.size() < settings_.capacity)
            particles_.push_back(emit());
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity += settings_.gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    // Removal comes last, so `draw` sees only ages below the lifetime. A particle with a lifetime
    // of 0 or less goes here too, before `draw` could divide by it.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleEmitter::draw(Renderer& renderer, Color tint) const {
    for (const Particle& particle : particles_) {
        const Vec2 corner = particle.position - square(particle.size).center();
        const Color color = mix(particle.startColor, particle.endColor, particle.age / particle.life).toBytes();
        renderer.drawImage(*dot_.texture, dot_.pixels, {corner.x, corner.y, particle.size, particle.size},
                           color * tint);
    }
}

} // namespace engine
