// A camper in the snow, with fairy lights, snowflakes and shooting stars. Once it listens, a tap drops a snowflake.
#pragma once

#include "ui/seasons/ParallaxLayer.h"

namespace solitaire {

class WinterLayer : public ParallaxLayer {
public:
    WinterLayer();

protected:
    void touchEndedEvent(Vec2 location) override;

private:
    void addLights(Vec2 position);
    void addSpeck();
    void addSnowflakes();
    void addGlow();
    void addShootingStar();
    Sprite& addSnowflake(int shape, Vec2 position);
    Action snowfall() const;
    /// Somewhere in the sky, up to this height.
    Vec2 randomSkyPoint(float highest) const;
};

} // namespace solitaire
