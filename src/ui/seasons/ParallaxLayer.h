// The base of the animated sceneries that lie behind every screen: a layer in the theme's colour that can take the
// taps no screen wants.
#pragma once

#include "engine/Engine.h"
#include "services/Prelude.h"

namespace solitaire {

class ParallaxLayer : public LayerColor {
public:
    ParallaxLayer();

    /// Follows a change of theme.
    virtual void reloadBg();
    void addEventListener();

protected:
    virtual void touchEndedEvent(Vec2 /*location*/) {}

    /// A picture scaled evenly to span a share of the layer's width.
    Sprite& addScenery(std::string_view frame, Vec2 anchor, Vec2 position, float widthShare, int zOrder);
    /// A picture at its own size, anchored in its middle.
    Sprite& addDetail(std::string_view frame, Vec2 position, int zOrder = 0);

    /// To one side, back, to the other side and back.
    static Action sway(float quarterSeconds, float reach);

private:
    bool onTouchBegan(const Touch& touch) const;
    void onTouchEnded(const Touch& touch);
};

} // namespace solitaire
