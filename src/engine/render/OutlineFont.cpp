#include "engine/render/OutlineFont.h"

#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/base/Utf8.h"
#include "engine/io/Files.h"

#include <SDL_ttf.h>

#include <map>
#include <memory>

namespace engine {

/// One file's face, which every size shares. A label that shrinks its text to fit tries one size after another, and
/// a face kept for each would keep the file open once more for the rest of the run.
class Typeface {
public:
    Typeface(TTF_Font* face, int pixelSize) : face_(face, TTF_CloseFont), pixelSize_(pixelSize) {
        TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
        TTF_SetFontWrappedAlign(face, TTF_WRAPPED_ALIGN_CENTER);
    }

    /// Null if the face cannot take that size. A new size drops the glyphs rendered at the last one, so the same size
    /// again changes nothing.
    TTF_Font* at(int pixelSize) {
        if (pixelSize != pixelSize_) {
            const bool resized = TTF_SetFontSize(face_.get(), pixelSize) == 0;
            pixelSize_ = resized ? pixelSize : 0;
            if (!resized)
                return nullptr;
        }
        return face_.get();
    }

private:
    std::unique_ptr<TTF_Font, void (*)(TTF_Font*)> face_;
    int pixelSize_; ///< 0 after a size that the face did not take.
};

namespace {

/// The faces opened so far. Opening one reads and parses its file, which a label given a new text in every frame would
/// otherwise do in every frame.
class Typefaces {
public:
    Typefaces() { TTF_Init(); }
    Typefaces(const Typefaces&) = delete;
    Typefaces& operator=(const Typefaces&) = delete;
    ~Typefaces() {
        faces_.clear();
        TTF_Quit();
    }

    /// Null if the file cannot be opened as a font; it is tried again the next time.
    Typeface* typeface(const std::string& path, int pixelSize) {
        if (const auto found = faces_.find(path); found != faces_.end())
            return &found->second;
        TTF_Font* face = TTF_OpenFont(path.c_str(), pixelSize);
        return face ? &faces_.try_emplace(path, face, pixelSize).first->second : nullptr;
    }

private:
    std::map<std::string, Typeface> faces_;
};

Typeface* openTypeface(std::string_view file, int pixelSize) {
    const auto path = files().find(file);
    return path ? singleton<Typefaces>().typeface(*path, pixelSize) : nullptr;
}

} // namespace

OutlineFont::OutlineFont(std::string_view file, int pixelSize)
    : typeface_(openTypeface(file, pixelSize)), pixelSize_(pixelSize) {
    if (!face())
        logMissing("font", file);
}

TTF_Font* OutlineFont::face() const {
    return typeface_ ? typeface_->at(pixelSize_) : nullptr;
}

int OutlineFont::lineHeight() const {
    TTF_Font* const font = face();
    return font ? TTF_FontHeight(font) : 1;
}

bool OutlineFont::provides(char32_t character) const {
    TTF_Font* const font = face();
    return font && TTF_GlyphIsProvided32(font, character) != 0;
}

std::optional<Image> OutlineFont::render(std::string_view text, int wrapWidth) const {
    TTF_Font* const font = face();
    const std::string shown = font ? withoutMissingGlyphs(text) : std::string();
    if (shown.empty())
        return std::nullopt;
    constexpr SDL_Color ink{255, 255, 255, 255};
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        wrapWidth > 0 ? TTF_RenderUTF8_Blended_Wrapped(font, shown.c_str(), ink, wrapWidth)
                      : TTF_RenderUTF8_Blended(font, shown.c_str(), ink),
        SDL_FreeSurface);
    return surface ? Image::from(*surface) : std::nullopt;
}

std::string OutlineFont::withoutMissingGlyphs(std::string_view text) const {
    std::string kept;
    while (!text.empty()) {
        const std::string_view rest = text;
        const bool provided = provides(utf8::takeFirst(text));
        const std::string_view character = rest.substr(0, rest.size() - text.size());
        if (provided)
            kept += character;
        else
            logMissing("glyph", character);
    }
    return kept;
}

} // namespace engine
