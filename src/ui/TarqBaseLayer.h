// The base of every full screen: a transparent layer of the visible size, with the rectangle to lay content out in.
#pragma once

#include "engine/Engine.h"
#include "services/Prelude.h"

namespace solitaire {

/// The middle of a screen at its full height: at most two thirds as wide as high in portrait, and at most one and a
/// half times as wide as high in landscape.
Rect contentRectFor(Size screen);
/// The same by the rule for portrait, however the screen lies.
Rect portraitRectFor(Size screen);

class TarqBaseLayer : public LayerColor {
public:
    TarqBaseLayer();

    const Rect contentRect;
    const bool isLandscape;

    /// Makes the layer swallow the touches that its children leave, and report their ends to `clicked`.
    void addTouchHandler(bool modal);

protected:
    virtual void clicked() {}
};

} // namespace solitaire
