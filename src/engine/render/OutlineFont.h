// An outline typeface at one size in pixels, which renders white text into images. Each file is opened once and its
// face kept for as long as the engine runs; every size is drawn with that one face.
#pragma once

#include "engine/render/Image.h"

#include <string_view>

struct _TTF_Font; // NOLINT(bugprone-reserved-identifier): the library's name

namespace engine {

class Typeface;

class OutlineFont {
public:
    /// A font that is missing or damaged is logged, and renders nothing.
    OutlineFont(std::string_view file, int pixelSize);

    int lineHeight() const;
    bool provides(char32_t character) const;
    /// Centred lines no wider than `wrapWidth`; 0 means one line. Characters that the font lacks are left out.
    std::optional<Image> render(std::string_view text, int wrapWidth) const;

private:
    /// The file's face at this font's size, which another size may have been used since; null if there is none.
    _TTF_Font* face() const;
    std::string withoutMissingGlyphs(std::string_view text) const;

    Typeface* typeface_; ///< Kept by the engine.
    int pixelSize_;
};

} // namespace engine
