// A sprite of which only a share shows, filling from left to right.
#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

class ProgressBar : public Sprite {
public:
    using Sprite::Sprite;

    float percentage() const { return percentage_; }
    /// Held to 0 to 100.
    void setPercentage(float percentage);

protected:
    void draw(Renderer& renderer, Color tint) const override;

private:
    float percentage_ = 0;
};

} // namespace engine
