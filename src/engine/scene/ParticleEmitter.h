// An endless fountain of small soft dots that fall under gravity.
#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A value that every particle draws afresh, up to `variance` either way.
template <class T>
struct Varying {
    T value;
    T variance;
};

/// The defaults are a firework.
struct ParticleSettings {
    std::size_t capacity = 1500;
    float perSecond = 1500 / 3.5f;
    Vec2 gravity{0, -90};
    Varying<float> speed{180, 50};
    Varying<float> angle{90, 20}; ///< Degrees anticlockwise from the right.
    Varying<float> life{3.5f, 1};
    Varying<float> size{8, 2};
    Varying<ColorF> startColor{{0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 0.1f}};
    Varying<ColorF> endColor{{0.1f, 0.1f, 0.1f, 0.2f}, {0.1f, 0.1f, 0.1f, 0.2f}};
};

class ParticleEmitter : public Node {
public:
    explicit ParticleEmitter(const ParticleSettings& settings);

    std::size_t particleCount() const { return particles_.size(); }

protected:
    void draw(Renderer& renderer, Color tint) const override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age;
        float life;
        float size;
        ColorF startColor;
        ColorF endColor;
    };

    void update(float seconds);
    Particle emit() const;

    ParticleSettings settings_;
    SpriteFrame dot_;
    std::vector<Particle> particles_;
    float owed_ = 0;
};

} // namespace engine
