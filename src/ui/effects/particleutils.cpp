#include "ui/effects/particleutils.h"

#include "engine/scene/ParticleEmitter.h"

namespace solitaire::particleutils {
namespace {

constexpr int zOrder = 2000;

} // namespace

void addFireworkParticle(Node& parent) {
    constexpr ColorF start = ColorF::of({126, 126, 126, 255});
    constexpr ColorF end = ColorF::of({26, 26, 26, 55});
    const ParticleSettings firework{
        .capacity = 250, .perSecond = 250 / 3.5f, .startColor = {start, start}, .endColor = {end, end}};
    parent.addChild(std::make_shared<ParticleEmitter>(firework), zOrder).setPosition(parent.contentSize().center());
}

void addConfettyParticle(Node& parent) {
    const ParticleSettings confetti{.capacity = 103,
                                    .perSecond = 103 / 3.5f,
                                    .gravity = {0, -10},
                                    .speed = {95, 50},
                                    .angle = {45, 20},
                                    .life = {3, 1}};
    parent.addChild(std::make_shared<ParticleEmitter>(confetti), zOrder).setScale(2.1f);
}

} // namespace solitaire::particleutils
