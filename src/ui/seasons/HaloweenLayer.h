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
    /// How far a cloud drifts before it jumps back.
    Vec2 cloudDrift() const { return contentSize().at(2.4f, 0); }
    void resetRightDriftingCloud(Node& cloud) const;
    void resetLeftDriftingCloud(Node& cloud) const;
};

} // namespace solitaire
