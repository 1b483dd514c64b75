/*
 * Shapes characters with HarfBuzz to get glyph numbers and advances, then loads the same glyph
 * numbers into FreeType to draw them. Both libraries read the one copy of the font file in bytes_.
 * FreeType keeps a single glyph slot for the face, so a load must come right before the
 * transforming and rendering that use it, and the next load overwrites it. HarfBuzz works in font
 * units, which are converted to pixels as results are read.
 */
#include "Typeface.h"

#include "BuildError.h"

#include FT_OUTLINE_H
#include <glib.h>

#include <cmath>

namespace assetbuilder {
namespace {

// FreeType gives sizes and outline coordinates in 64ths of a pixel.
constexpr int unitsPerPixel = 64;

hb_font_t* createShapingFont(const std::string& bytes) {
    // The blob refers to the caller's bytes without copying them, so they must outlive the font.
    // The local handles may go at the end, because the font holds its own reference to the face,
    // and the face to the blob.
    const Handle<hb_blob_t, hb_blob_destroy> blob(
        hb_blob_create(bytes.data(), static_cast<unsigned>(bytes.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    const Handle<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
    return hb_font_create(face.get());
}

std::vector<hb_feature_t> featureList(const std::vector<std::string>& wanted) {
    std::vector<hb_feature_t> features;
    const auto set = [&](const char* tag, bool on) {
        features.push_back({hb_tag_from_string(tag, -1), on, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END});
    };
    // A bitmap font has one glyph for each character, whatever its neighbours.
    for (const char* tag : {"liga", "clig", "calt"})
        set(tag, false);
    for (const std::string& tag : wanted)
        set(tag.c_str(), true);
    return features;
}

Image whiteImage(const FT_Bitmap& coverage) {
    Image image({static_cast<int>(coverage.width), static_cast<int>(coverage.rows)});
    // In normal render mode a pixel is one byte of coverage, which becomes the alpha. Rows are a
    // pitch apart, not a width. A glyph without ink, such as a space, gives an empty image.
    for (int y = 0; y < image.size().height; ++y)
        for (int x = 0; x < image.size().width; ++x)
            image.at(x, y) = {255, 255, 255, coverage.buffer[y * coverage.pitch + x]};
    return image;
}

} // namespace

// Members are initialised in the order of their declaration: bytes_ needs file_, and font_ needs
// bytes_. Destruction runs backwards, so the face goes before its library and both before the
// bytes they read.
Typeface::Typeface(fs::path file, double pixelsPerEm, const std::vector<std::string>& features)
    : file_(std::move(file)), bytes_(readFile(file_)), font_(createShapingFont(bytes_)), buffer_(hb_buffer_create()),
      features_(featureList(features)) {
    FT_Library library = nullptr;
    check(FT_Init_FreeType(&library));
    // Handed over at once, so that the library is freed if a later check throws.
    library_.reset(library);
    FT_Face face = nullptr;
    check(FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes_.data()), std::ssize(bytes_), 0, &face));
    face_.reset(face);
    // At the default 72 dpi a point is a pixel: 20.5 pixels are passed as 1312.
    check(FT_Set_Char_Size(face, 0, std::lround(pixelsPerEm * unitsPerPixel), 0, 0));
    // At 48 pixels and 1000 units per em this is 0.048, so an advance of 500 units is 24 pixels.
    pixelsPerUnit_ = pixelsPerEm / face->units_per_EM;
}

std::optional<Glyph> Typeface::glyph(char32_t character) {
    const auto advance = load(character);
    return advance ? std::optional(render(*advance)) : std::nullopt;
}

std::optional<Glyph> Typeface::reducedCapital(char32_t letter) {
    const auto heightOf = [this](char32_t character) {
        load(character);
        return face_->glyph->metrics.horiBearingY;
    };
    // The 'h' is shaped with the chosen features, so a feature such as "smcp" makes this the
    // height of a small capital. Both measurements overwrite the glyph slot, so they must come
    // before the letter itself is loaded.
    const FT_Pos wanted = heightOf(U'h');
    // What the strokes lose by shrinking. Thickening adds it to the outline's width and height too.
    const FT_Pos thickening = wanted / 25;
    // With wanted 1000 and an 'H' of 1500, thickening is 40 and the scale 960 / 1500 = 0.64. The
    // 'H' shrinks to 960, and emboldening brings it back to 1000.
    const FT_Fixed scale = FT_DivFix(wanted - thickening, heightOf(U'H'));

    const auto advance = load(g_unichar_toupper(letter));
    if (!advance)
        return std::nullopt;
    const FT_Matrix shrink{scale, 0, 0, scale};
    FT_Outline_Transform(&face_->glyph->outline, &shrink);
    check(FT_Outline_Embolden(&face_->glyph->outline, thickening));
    constexpr double fixedOne = 0x10000;
    // The scale is 16.16 fixed point. In the example above, an advance of 30 pixels becomes 30 *
    // 0.64 + 40 / 64 = 19.825.
    return render(*advance * static_cast<double>(scale) / fixedOne + static_cast<double>(thickening) / unitsPerPixel);
}

std::optional<double> Typeface::load(char32_t character) {
    const Shaped shaped = shape({&character, 1});
    // Glyph 0 is the font's mark for a missing character.
    if (shaped.glyphs.size() != 1 || shaped.glyphs.front() == 0)
        return std::nullopt;
    check(FT_Load_Glyph(face_.get(), shaped.glyphs.front(), FT_LOAD_NO_HINTING));
    return shaped.advance;
}

Glyph Typeface::render(double advance) {
    // Turns the outline in the slot into a bitmap, so changes to the outline must be done by now.
    // The image is a copy that survives the next load.
    check(FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL));
    const FT_GlyphSlotRec& slot = *face_->glyph;
    return {whiteImage(slot.bitmap), slot.bitmap_left, slot.bitmap_top, advance};
}

double Typeface::kerning(char32_t first, char32_t second) {
    return shape(std::u32string{first, second}).kerning;
}

Typeface::Shaped Typeface::shape(std::u32string_view text) {
    hb_buffer_t* buffer = buffer_.get();
    // The buffer is reused between calls and would otherwise still hold the last text.
    hb_buffer_clear_contents(buffer);
    const std::vector<hb_codepoint_t> codes(text.begin(), text.end());
    hb_buffer_add_codepoints(buffer, codes.data(), static_cast<int>(codes.size()), 0, -1);
    // Left to guess, HarfBuzz would take the language from the machine's locale.
    hb_buffer_set_language(buffer, hb_language_from_string("en", -1));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(font_.get(), buffer, features_.data(), static_cast<unsigned>(features_.size()));

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    Shaped shaped;
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, this field holds a glyph number, no longer a character.
        shaped.glyphs.push_back(infos[i].codepoint);
        const hb_position_t unkerned = hb_font_get_glyph_h_advance(font_.get(), infos[i].codepoint);
        shaped.advance += unkerned * pixelsPerUnit_;
        // Kerning is what shaping changed in the glyph's own advance: 1160 instead of 1200 units,
        // at 0.05 pixels per unit, is -2 pixels. The advance above leaves it out, so callers can
        // add the two.
        shaped.kerning += (positions[i].x_advance - unkerned) * pixelsPerUnit_;
    }
    return shaped;
}

void Typeface::check(FT_Error error) const {
    if (error != 0)
        throw BuildError(file_, "FreeType error " + std::to_string(error));
}

} // namespace assetbuilder
