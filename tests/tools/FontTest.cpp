// The game's bitmap fonts, read back as the engine reads them.
#include "Workshop.h"

#include "asset_builder/Text.h"

namespace assetbuilder {
namespace {

using Fields = std::map<std::string, double>;

// Googletest makes a new fixture object for each test, so each one copies the fonts and builds
// them afresh in a folder of its own.
class Font : public Workshop {
protected:
    Font() {
        addGameSources("fonts");
        build();
    }

    /// The numbers on the first line that starts so; none if there is no such line.
    Fields line(const std::string& font, const std::string& start) const {
        const std::string text = readFile(settings.output / (font + ".fnt"));
        Fields fields;
        // The newline in front and the space behind make the match whole: asking for char id=7
        // does not find char id=72. The search for the line's end starts at at + 1 because at
        // itself is a newline; on a last line without one, substr takes the rest of the text.
        if (const auto at = text.find('\n' + start + ' '); at != text.npos)
            for (const std::string& word : split(text.substr(at, text.find('\n', at + 1) - at)))
                if (const auto pair = split(word, "="); pair.size() == 2)
                    fields[pair[0]] = std::stod(pair[1]);
        return fields;
    }

    /// The first row of a character's ink and the row after its last, counted from the top of the line.
    std::pair<double, double> inkRows(const std::string& font, char32_t character) const {
        const Fields glyph = line(font, "char id=" + std::to_string(character));
        const auto field = [&](const char* name) { return static_cast<int>(glyph.at(name)); };
        const Image page = png(font + ".png");
        std::vector<int> rows;
        // Rows are gathered from the top down, so the first and last entries are the extremes,
        // though a row is entered once for each of its opaque pixels. A character without ink
        // makes rows.at(0) throw before back() is reached.
        for (int y = 0; y < field("height"); ++y)
            for (int x = 0; x < field("width"); ++x)
                if (page.at(field("x") + x, field("y") + y).alpha > 127)
                    rows.push_back(field("yoffset") + y);
        return {rows.at(0), rows.back() + 1};
    }
};

TEST_F(Font, CapitalsAndDigitsStandInTheMiddleOfTheLine) {
    for (const auto& [font, height, characters] : {std::tuple{"res/1x/fonts/myfont", 64, std::u32string(U"H017")},
                                                   {"res/2x/fonts/cyrillic", 96, U"Ж39"},
                                                   {"res/3x/fonts/myfont", 128, U"Œ45"}}) {
        EXPECT_EQ(line(font, "common").at("lineHeight"), height);
        for (const char32_t character : characters) {
            const auto [top, bottom] = inkRows(font, character);
            // The tolerance grows with the size: 0.025 of 64 is 1.6 pixels, of 128 it is 3.2.
            EXPECT_NEAR((top + bottom) / 2, height / 2.0, height * 0.025) << font << ' ' << +character;
            EXPECT_NEAR(bottom, line(font, "common").at("base"), height * 0.025) << font << ' ' << +character;
        }
    }
}

TEST_F(Font, TheCyrillicSmallUIsAsHighAsItsNeighboursAndNoLatinY) {
    const std::string font = "res/3x/fonts/cyrillic";
    EXPECT_NEAR(inkRows(font, U'у').first, inkRows(font, U'н').first, 1);
    // 1091 is the Cyrillic letter and 121 the Latin y; differing advances show that one does not
    // stand in for the other.
    EXPECT_NE(line(font, "char id=1091").at("xadvance"), line(font, "char id=121").at("xadvance"));
}

TEST_F(Font, KernsLatinAndCyrillicPairs) {
    EXPECT_LT(line("res/3x/fonts/myfont", "kerning first=65 second=86").at("amount"), -2);       // AV
    EXPECT_LT(line("res/3x/fonts/cyrillic", "kerning first=1043 second=1040").at("amount"), -2); // ГА
    EXPECT_THAT(line("res/3x/fonts/myfont", "kerning first=72 second=72"), testing::IsEmpty());  // HH
}

} // namespace
} // namespace assetbuilder
