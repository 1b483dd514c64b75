// A font drawn at one resolution: a page of glyphs, and its description in the text ".fnt" format.
#pragma once

#include "FontRecipe.h"
#include "SheetPacker.h"
#include "Typeface.h"

#include <iosfwd>

namespace assetbuilder {

class BitmapFont {
public:
    BitmapFont(const FontRecipe& recipe, double pixelsPerPoint);

    Image page() const;
    std::string description(const std::string& pageFile) const;

private:
    struct KerningPair {
        char32_t first;
        char32_t second;
        double amount;
    };

    void drawGlyphs(Typeface& typeface, const FontRecipe& recipe);
    void measureKerning(Typeface& typeface);
    void pack(const fs::path& source);
    void describeGlyph(std::ostream& text, const Placement& placement) const;

    std::string name_;
    double em_;
    double space_;
    int shadow_;
    int lineHeight_;
    int base_ = 0; ///< From the top of the line down to the baseline.
    std::vector<char32_t> characters_;
    std::vector<Glyph> glyphs_; ///< In the order of the characters.
    std::vector<KerningPair> kerning_;
    Sheet sheet_;
};

} // namespace assetbuilder
