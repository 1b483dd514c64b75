// A rectangle of a texture.
#pragma once

#include "engine/base/Geometry.h"

#include <memory>

namespace engine {

class Texture;

struct SpriteFrame {
    std::shared_ptr<Texture> texture{};
    /// In pixels, with y counted from the texture's top.
    Rect pixels{};
};

} // namespace engine
