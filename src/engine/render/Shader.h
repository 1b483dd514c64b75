// A shader program for one sprite, with the values of its uniforms.
//
// Programs get the attributes `a_position` (world space), `a_color` and `a_texCoord`, at locations 0, 1 and 2, and
// the uniforms `u_projection`, `u_texture`, `u_frame` (the sprite's rectangle in its texture) and `u_now` (frames
// drawn times the frame interval). Colours are premultiplied.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Serial.h"

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Texture;

class Shader {
public:
    struct Uniform {
        std::string name;
        std::variant<int, float, Vec2, ColorF, std::vector<float>, std::shared_ptr<Texture>> value;
    };

    std::string vertexFile;
    std::string fragmentFile;
    std::vector<Uniform> uniforms;
    /// What the renderer may take for granted.
    struct Traits {
        bool steady = false;       ///< It changes only with its uniforms, not with the clock, so it can be kept.
        bool keepsOpacity = false; ///< An opaque texture stays opaque, and hides what lies behind it.
    };
    Traits traits;
    /// A shader is not changed once it is drawn with: one with other values is a new one, with a serial of its own.
    Serial serial{};
};

} // namespace engine
