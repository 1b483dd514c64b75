// A font of ready-drawn glyphs on one texture, described by a ".fnt" file.
#pragma once

#include "engine/base/Geometry.h"

#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Texture;

class BitmapFont {
public:
    struct PlacedGlyph {
        Rect source; ///< Pixels of the texture, from its top.
        Rect target; ///< Points, from the line's bottom-left corner.
    };

    struct Line {
        std::vector<PlacedGlyph> glyphs;
        Size size;
    };

    /// Fonts are loaded once and live as long as the engine. One that is missing or damaged has no glyphs.
    static const BitmapFont& named(std::string_view file);

    explicit BitmapFont(std::string_view file);

    Line layOut(std::string_view text) const;
    Texture* texture() const { return texture_.get(); }

private:
    struct Glyph {
        Rect source;
        Vec2 offset;
        float advance;
    };

    std::shared_ptr<Texture> texture_;
    float lineHeight_ = 1;
    std::map<char32_t, Glyph> glyphs_;
    std::map<std::pair<char32_t, char32_t>, float> kerning_;
};

} // namespace engine
