/*
 * Does all its drawing in the constructor: glyphs get a shadow and a margin, kerning is measured,
 * and the images are packed on one page. The page and the description are then put together from
 * these results without the typeface. One index ties everything together: a placement's item is
 * the position of both the character and its glyph.
 */
#include "BitmapFont.h"

#include "BuildError.h"
#include "GlyphShadow.h"

#include <cmath>
#include <iomanip>
#include <sstream>

namespace assetbuilder {
namespace {

/// Clear pixels that belong to each glyph, so that its quad does not cut off the soft edge of scaled-down text.
constexpr int margin = 2;
/// With the margins, this keeps the ink of neighbours 8 pixels apart, for the mipmaps.
constexpr SheetRules pageRules{.gap = 4, .powerOfTwo = true};
/// In ems. Less than this is a quarter of a point in ordinary text, and not worth a line that the game must read.
constexpr double leastKerning = 0.0095;
// With straight alpha, a filtering sampler mixes in the colour of clear pixels too, and black ones
// would darken a light edge.
constexpr Pixel clearWhite{255, 255, 255, 0};

// The offsets move against the margin so that the ink stays where it was: 10 by 12 pixels with
// left 1 and top 12 become 14 by 16 with left -1 and top 14. The advance does not change.
Glyph withMargin(const Glyph& glyph) {
    const auto [width, height] = glyph.image.size();
    Image image({width + 2 * margin, height + 2 * margin}, clearWhite);
    image.paste(glyph.image, margin, margin);
    return {std::move(image), glyph.left - margin, glyph.top + margin, glyph.advance};
}

// Both kinds of space take their width from the recipe and are never kerned.
bool isSpace(char32_t character) {
    return character == U' ' || character == noBreakSpace;
}

// Makes a number of the character, since a narrow stream does not print a char32_t.
std::uint32_t code(char32_t character) {
    return character;
}

} // namespace

BitmapFont::BitmapFont(const FontRecipe& recipe, double pixelsPerPoint)
    : name_(recipe.typeface.stem()), em_(recipe.em * pixelsPerPoint), space_(recipe.space * pixelsPerPoint),
      shadow_(static_cast<int>(std::lround(recipe.shadow * pixelsPerPoint))),
      lineHeight_(static_cast<int>(std::lround(recipe.lineHeight * pixelsPerPoint))),
      characters_(recipe.characters.begin(), recipe.characters.end()) {
    Typeface typeface(recipe.typeface, em_, recipe.features);
    // Drawing must come before packing, which needs the final size of each image.
    drawGlyphs(typeface, recipe);
    measureKerning(typeface);
    pack(recipe.source);
    // Labels are placed by their middle, so that is where capitals and the slightly shorter figures must be.
    const int textHeight = (typeface.glyph(U'H').value().top + typeface.glyph(U'7').value().top) / 2;
    // With a line of 40 and tops of 22 and 20, the text height is 21 and the baseline is at 30.
    // The text then reaches from 9 to 30, around the middle of the line.
    base_ = (lineHeight_ + textHeight) / 2;
}

void BitmapFont::drawGlyphs(Typeface& typeface, const FontRecipe& recipe) {
    for (const char32_t character : characters_) {
        const auto glyph =
            recipe.reduced.contains(character) ? typeface.reducedCapital(character) : typeface.glyph(character);
        if (!glyph) {
            std::ostringstream problem;
            // Pads the code to four digits, so a missing é is reported as U+00E9.
            problem << name_ << " has no U+" << std::hex << std::uppercase << std::setw(4) << std::setfill('0')
                    << code(character);
            throw BuildError(recipe.source, problem.str());
        }
        // The margin goes on last, so that it surrounds the shadow as well.
        glyphs_.push_back(withMargin(withShadow(*glyph, shadow_)));
        if (isSpace(character))
            glyphs_.back().advance = space_;
    }
}

// Asks for every ordered pair, a character with itself included, so the work grows with the square
// of the character count: 96 characters make 9216 pairs.
void BitmapFont::measureKerning(Typeface& typeface) {
    for (const char32_t first : characters_)
        for (const char32_t second : characters_) {
            const double amount = isSpace(first) || isSpace(second) ? 0 : typeface.kerning(first, second);
            // The amounts are in pixels, so the limit scales with the em: at 32 pixels, anything
            // under 0.304 is dropped.
            if (std::abs(amount) >= leastKerning * em_)
                kerning_.push_back({first, second, amount});
        }
}

// The sizes go in glyph order, which is what lets a placement's item index the glyphs later.
void BitmapFont::pack(const fs::path& source) {
    std::vector<PixelSize> sizes;
    for (const Glyph& glyph : glyphs_)
        sizes.push_back(glyph.image.size());
    const auto sheet = packOneSheet(sizes, pageRules);
    if (!sheet)
        throw BuildError(source, "the glyphs do not fit on one page");
    sheet_ = *sheet;
}

Image BitmapFont::page() const {
    Image image(sheet_.size, clearWhite);
    for (const auto [item, x, y] : sheet_.placements)
        image.paste(glyphs_[item].image, x, y);
    return image;
}

std::string BitmapFont::description(const std::string& pageFile) const {
    std::ostringstream text;
    text << std::fixed << std::setprecision(2);
    text << "info face=\"" << name_ << "\" size=" << std::lround(em_) << " unicode=1\n";
    text << "common lineHeight=" << lineHeight_ << " base=" << base_ << " scaleW=" << sheet_.size.width
         << " scaleH=" << sheet_.size.height << " pages=1\n";
    text << "page id=0 file=\"" << pageFile << "\"\n";
    text << "chars count=" << glyphs_.size() << '\n';
    for (const Placement& placement : sheet_.placements)
        describeGlyph(text, placement);
    text << "kernings count=" << kerning_.size() << '\n';
    for (const auto [first, second, amount] : kerning_)
        text << "kerning first=" << code(first) << " second=" << code(second) << " amount=" << amount << '\n';
    return text.str();
}

void BitmapFont::describeGlyph(std::ostream& text, const Placement& placement) const {
    const Glyph& glyph = glyphs_[placement.item];
    // A glyph's top counts up from the baseline, but yoffset counts down from the top of the line:
    // base 30 and top 24 give 6.
    text << "char id=" << code(characters_[placement.item]) << " x=" << placement.x << " y=" << placement.y
         << " width=" << glyph.image.size().width << " height=" << glyph.image.size().height
         << " xoffset=" << glyph.left << " yoffset=" << base_ - glyph.top << " xadvance=" << glyph.advance << '\n';
}

} // namespace assetbuilder
