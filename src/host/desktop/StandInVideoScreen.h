// What the stand-in's rewarded video shows while it plays: the ad network's own screen over the whole game, dark, with
// its title and a ring that counts the seconds down. It takes every touch and the back key, as the phone's ad does.
#pragma once

#include "engine/scene/Node.h"
#include "services/Prelude.h"

namespace engine {
class DrawNode;
class OutlineLabel;
} // namespace engine

namespace solitaire {

class StandInVideoScreen final : public Node {
public:
    /// Covers what the window shows, in points.
    explicit StandInVideoScreen(Size window);

    /// `left` is the share of the video still to play, from 1 down to 0; the ring shows the whole seconds that remain.
    void showTimeLeft(float left, int seconds);
    const std::string& secondsShown() const;

private:
    void drawRing(float left);

    DrawNode& ring_;
    OutlineLabel& seconds_;
    Vec2 center_;
};

} // namespace solitaire
