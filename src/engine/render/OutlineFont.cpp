#include "engine/render/OutlineFont.h"

#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/base/Utf8.h"
#include "engine/io/Files.h"

#include <SDL_ttf.h>

#include <map>
#include <memory>

namespace engine {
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
    TTF_Font* face(const std::string& path, int pixelSize) {
        auto key = std::pair(path, pixelSize);
        if (const auto found = faces_.find(key); found != faces_.end())
            return found->second.get();
        Face face(TTF_OpenFont(path.c_str(), pixelSize), TTF_CloseFont);
        if (!face)
            return nullptr;
        TTF_SetFontHinting(face.get(), TTF_HINTING_LIGHT);
        TTF_SetFontWrappedAlign(face.get(), TTF_WRAPPED_ALIGN_CENTER);
        return faces_.emplace(std::move(key), std::move(face)).first->second.get();
    }

private:
    using Face = std::unique_ptr<TTF_Font, void (*)(TTF_Font*)>;

    std::map<std::pair<std::string, int>, Face> faces_;
};

TTF_Font* openFace(std::string_view file, int pixelSize) {
    const auto path = files().find(file);
    return path ? singleton<Typefaces>().face(*path, pixelSize) : nullptr;
}

} // namespace

OutlineFont::OutlineFont(std::string_view file, int pixelSize) : font_(openFace(file, pixelSize)) {
    if (!font_)
        logMissing("font", file);
}

int OutlineFont::lineHeight() const {
    return font_ ? TTF_FontHeight(font_) : 1;
}

bool OutlineFont::provides(char32_t character) const {
    return font_ && TTF_GlyphIsProvided32(font_, character) != 0;
}

std::optional<Image> OutlineFont::render(std::string_view text, int wrapWidth) const {
    const std::string shown = font_ ? withoutMissingGlyphs(text) : std::string();
    if (shown.empty())
        return std::nullopt;
    constexpr SDL_Color ink{255, 255, 255, 255};
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        wrapWidth > 0 ? TTF_RenderUTF8_Blended_Wrapped(font_, shown.c_str(), ink, wrapWidth)
                      : TTF_RenderUTF8_Blended(font_, shown.c_str(), ink),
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
