// An autumn night of swaying hills, stars and drifting clouds. A tap sends a spider to its web.
#pragma once

#include "ui/seasons/ParallaxLayer.h"

namespace solitaire {

class HaloweenLayer : public ParallaxLayer {
public:
    HaloweenLayer();

protected:
    void touchEndedEvent(Vec2 location) override;

private:
    void addHills();
    void addStar();
    void addCloud(bool driftsRight);
};

} // namespace solitaire
