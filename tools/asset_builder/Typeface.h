// An outline font at one size: HarfBuzz chooses and spaces its glyphs, and FreeType draws them, unhinted.
#pragma once

#include "Files.h"
#include "Handle.h"
#include "Image.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <optional>

namespace assetbuilder {

/// All measures are in pixels.
struct Glyph {
    Image image; ///< White, with the shape in its alpha.
    int left;    ///< From the pen to the image's left edge.
    int top;     ///< From the baseline up to the image's top edge.
    double advance;
};

class Typeface {
public:
    /// Features are OpenType tags, such as "lnum".
    Typeface(fs::path file, double pixelsPerEm, const std::vector<std::string>& features);

    /// Nothing if the typeface lacks the character.
    std::optional<Glyph> glyph(char32_t character);
    /// The letter's capital, shrunk to the height of the small capitals and thickened to their weight.
    std::optional<Glyph> reducedCapital(char32_t letter);

    /// What to add to the first character's advance when the second follows it.
    double kerning(char32_t first, char32_t second);

private:
    struct Shaped {
        std::vector<hb_codepoint_t> glyphs;
        double advance = 0;
        double kerning = 0;
    };

    Shaped shape(std::u32string_view text);
    /// Loads the outline into the face's glyph slot, and gives its advance.
    std::optional<double> load(char32_t character);
    Glyph render(double advance);
    void check(FT_Error error) const;

    fs::path file_;
    std::string bytes_;
    Handle<FT_LibraryRec_, FT_Done_FreeType> library_;
    Handle<FT_FaceRec_, FT_Done_Face> face_;
    Handle<hb_font_t, hb_font_destroy> font_;
    Handle<hb_buffer_t, hb_buffer_destroy> buffer_;
    std::vector<hb_feature_t> features_;
    double pixelsPerUnit_ = 0;
};

} // namespace assetbuilder
