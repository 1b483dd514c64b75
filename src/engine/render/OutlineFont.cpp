#include "engine/render/OutlineFont.h"

#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/base/Utf8.h"
#include "engine/io/Files.h"

#include <SDL_ttf.h>

namespace engine {
namespace {

struct FontLibrary {
    FontLibrary() { TTF_Init(); }
    ~FontLibrary() { TTF_Quit(); }
};

} // namespace

OutlineFont::OutlineFont(std::string_view file, int pixelSize) : font_(nullptr, TTF_CloseFont) {
    singleton<FontLibrary>();
    if (const auto path = files().find(file))
        font_.reset(TTF_OpenFont(path->c_str(), pixelSize));
    if (!font_) {
        logMissing("font", file);
        return;
    }
    TTF_SetFontHinting(font_.get(), TTF_HINTING_LIGHT);
    TTF_SetFontWrappedAlign(font_.get(), TTF_WRAPPED_ALIGN_CENTER);
}

int OutlineFont::lineHeight() const {
    return font_ ? TTF_FontHeight(font_.get()) : 1;
}

bool OutlineFont::provides(char32_t character) const {
    return font_ && TTF_GlyphIsProvided32(font_.get(), character) != 0;
}

std::optional<Image> OutlineFont::render(std::string_view text, int wrapWidth) const {
    const std::string shown = font_ ? withoutMissingGlyphs(text) : std::string();
    if (shown.empty())
        return std::nullopt;
    constexpr SDL_Color ink{255, 255, 255, 255};
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        wrapWidth > 0 ? TTF_RenderUTF8_Blended_Wrapped(font_.get(), shown.c_str(), ink, wrapWidth)
                      : TTF_RenderUTF8_Blended(font_.get(), shown.c_str(), ink),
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
