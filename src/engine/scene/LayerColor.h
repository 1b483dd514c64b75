// A layer filled with one colour.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class LayerColor : public Layer {
public:
    explicit LayerColor(Color color = transparent);
    LayerColor(Color color, Rect frame);

    /// Sets colour and opacity together.
    void setFill(Color color);

protected:
    void draw(Renderer& renderer, Color tint) const override;
};

} // namespace engine
