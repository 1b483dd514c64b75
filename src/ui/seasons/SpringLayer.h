// The spring valley under its dark veil, with a shimmering waterfall, gusts of rain and now and then lightning.
#pragma once

#include "ui/seasons/ParallaxLayer.h"

namespace solitaire {

class SpringLayer : public ParallaxLayer {
public:
    SpringLayer();

private:
    void addWaterfall();
    void spawnRainBurst();
    void addLightning();
    void addRaindrop(Vec2 start, Vec2 target);

    /// The landscape's own size, by which the other pictures and the rain are placed.
    Size landscape_;
};

} // namespace solitaire
