/*
 * Reads a ".fnt" file line by line into tables of glyphs, kerning pairs and line height, then
 * places a string's characters from those tables. Each file is parsed on its first request and
 * looked up by name afterwards; layOut only reads what the constructor stored. Measurements stay
 * in pixels with y running down, as the file gives them, until layOut turns them into points with
 * y running up.
 */
#include "engine/render/BitmapFont.h"

#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/base/Utf8.h"
#include "engine/io/Files.h"
#include "engine/render/Texture.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace engine {
namespace {

/// One line of a ".fnt" file: a word, then `key=value` pairs.
class Record {
public:
    explicit Record(std::string_view line) : line_(line) {}

    bool is(std::string_view word) const { return line_.substr(0, line_.find(' ')) == word; }

    /// 0 when absent or absurd.
    float number(std::string_view key) const {
        // from_chars leaves `value` untouched when it cannot read a number, so a missing key,
        // whose text is empty, yields 0. NaN fails the comparison below and yields 0 too.
        const std::string_view text = after(key);
        float value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return std::abs(value) < 1e7f ? value : 0;
    }

    // The sign goes first, because converting a negative float to an unsigned type is undefined. A
    // float holds whole numbers exactly up to 2^24, beyond the last Unicode character.
    char32_t character(std::string_view key) const { return static_cast<char32_t>(std::abs(number(key))); }

    std::string_view quoted(std::string_view key) const {
        const std::string_view text = after(key);
        // For `"a.png" x` the closing quote is at 6, so 5 characters are taken from position 1.
        // Without a closing quote the rest of the line is taken.
        return text.starts_with('"') ? text.substr(1, text.find('"', 1) - 1) : std::string_view();
    }

private:
    std::string_view after(std::string_view key) const {
        // Starting at 1 keeps `at - 1` inside the line. The space before and the '=' after make it
        // a whole key: "id" is not found in "width=", nor "x" in "xoffset=".
        for (auto at = line_.find(key, 1); at != std::string_view::npos; at = line_.find(key, at + 1))
            if (line_[at - 1] == ' ' && line_.substr(at + key.size()).starts_with('='))
                return line_.substr(at + key.size() + 1);
        return {};
    }

    std::string_view line_;
};

struct LoadedFonts {
    std::map<std::string, BitmapFont, std::less<>> byFile;
};

} // namespace

const BitmapFont& BitmapFont::named(std::string_view file) {
    // try_emplace parses the file only if the name is new. Map nodes do not move, so references
    // handed out earlier survive later loads.
    return singleton<LoadedFonts>().byFile.try_emplace(std::string(file), file).first->second;
}

BitmapFont::BitmapFont(std::string_view file) {
    // Without a slash rfind gives npos, and adding 1 wraps to 0, which leaves the folder empty.
    const std::string folder(file.substr(0, file.rfind('/') + 1));
    std::istringstream lines(files().readAsset(file).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        const Record record(line);
        if (record.is("kerning"))
            kerning_[{record.character("first"), record.character("second")}] = record.number("amount");
        else if (record.is("char"))
            glyphs_[record.character("id")] = {
                .source = {record.number("x"), record.number("y"), record.number("width"), record.number("height")},
                .offset = {record.number("xoffset"), record.number("yoffset")},
                .advance = record.number("xadvance")};
        else if (record.is("common"))
            lineHeight_ = std::max(1.0f, record.number("lineHeight"));
        else if (record.is("page"))
            texture_ = Texture::named(folder + std::string(record.quoted("file")), Texture::Filter::Mipmapped);
    }
    if (!texture_)
        glyphs_.clear();
}

BitmapFont::Line BitmapFont::layOut(std::string_view text) const {
    const float toPoints = 1 / director().contentScaleFactor();
    Line line;
    float pen = 0;
    for (char32_t previous = 0; !text.empty();) {
        const std::string_view rest = text;
        const char32_t character = utf8::takeFirst(text);
        const auto found = glyphs_.find(character);
        if (found == glyphs_.end()) {
            // takeFirst has shortened `text`, so the difference in length is the bytes of this one
            // character. Skipping it leaves `previous` alone, and kerning then applies between the
            // neighbours that are drawn.
            logMissing("glyph", rest.substr(0, rest.size() - text.size()));
            continue;
        }
        if (const auto pair = kerning_.find({previous, character}); pair != kerning_.end())
            pen += pair->second;

        const auto& [source, offset, advance] = found->second;
        // The file measures down from the top of the line. With a line height of 40, an offset of
        // 8 and a glyph 20 high, the glyph's bottom lies 40 - 8 - 20 = 12 above the line's bottom.
        const Vec2 corner = Vec2{pen + offset.x, lineHeight_ - offset.y - source.height} * toPoints;
        // A glyph without width, as a space may be, only moves the pen.
        if (source.width > 0)
            line.glyphs.push_back({source, {corner.x, corner.y, source.width * toPoints, source.height * toPoints}});
        pen += advance;
        previous = character;
    }
    line.size = Size{pen, lineHeight_} * toPoints;
    return line;
}

} // namespace engine
