// The build as a whole: what it makes again, what it removes, and how it fails.
#include "Workshop.h"

#include <utility>

namespace assetbuilder {
namespace {

using namespace testing;
using AssetBuild = Workshop;

// Adds one broken source at a time to an otherwise good workshop. The error must name the file and
// the trouble, so that whoever drew it can find it.
TEST_F(AssetBuild, BrokenSourceStopsTheBuildWithItsName) {
    struct Case {
        const char* file;
        std::string text;
        const char* problem;
    };
    // Some cases fail only through what they expand to. In twins.svg the name has no {n}, so both
    // values make the same frame; in typo.svg nothing ever fills {m}. huge.svg is 1025 wide, which
    // doubles to 2050 at the largest scale, and a sheet ends at 2048.
    const Case cases[] = {
        {"art/a/unclosed.svg", svg(4, 4, "<g>"), "line 3"},
        {"art/a/entity.svg", svg(4, 4, "<desc>&nonsense;</desc>"), "nonsense"},
        {"art/a/sizeless.svg", "<svg/>", "width"},
        {"art/a/huge.svg", svg(1025, 4, ""), "larger than a sheet"},
        {"art/a/lettered.svg", svg(4, 4, "<text>A</text>"), "<text>"},
        {"art/a/lost.svg", svg(4, 4, "<!-- include nowhere.svg -->"), "nowhere.svg"},
        {"art/a/loop.svg", svg(4, 4, "<!-- include loop.svg -->"), "includes itself"},
        {"art/a/blind.svg", svg(4, 4, R"(<image href="frame:nothing.png"/>)"), "nothing.png"},
        {"art/a/mirror.svg", svg(4, 4, R"(<image href="frame:mirror.png"/>)"), "shows itself"},
        {"art/a/twins.svg", svg(4, 4, "", R"(data-each="n: 1 2")"), "already made"},
        {"art/a/typo.svg", svg(4, 4, "", R"(data-frame="{m}.png" data-each="n: 1")"), "{m}.png"},
        {"art/a/range.svg", svg(4, 4, "", R"(data-each="n: 3..1")"), "3..1"},
        {"fonts/glyph.font", "font typeface=Lora-Regular.ttf line=16 em=14\ncharacters 漢", "U+6F22"},
        {"fonts/face.font", "font typeface=None.ttf line=16 em=14", "None.ttf"},
        {"sounds/voice.sound", "# A comment\ntuba pitch=C3 length=1", "line 2"},
        {"sounds/setting.sound", "bell pitch=C5 length=1 gian=0.5", "gian"},
        {"sounds/pitch.sound", "bell pitch=H5 length=1", "H5"},
        {"sounds/empty.sound", "mix room=0.2", "silent"},
        {"sounds/spike.sound", "mix trim=6\nchip pitch=900 length=0.005", "clip"},
        {"config/comma.json", R"({"a": 1,})", "member"},
    };
    for (const auto& [file, text, problem] : cases) {
        addSource(file, text);
        EXPECT_THAT(buildError(), AllOf(HasSubstr(file), HasSubstr(problem)));
        EXPECT_THAT(buildError(), HasSubstr(file)) << "a second run must not take the failure for done";
        // Each source goes before the next comes, or its error could hide the next one's.
        fs::remove(settings.sources / file);
    }
    // With the broken sources gone the build succeeds, so none of them left lasting damage.
    EXPECT_EQ(buildError(), "");
}

// The change travels along two kinds of links: card.svg includes paint.svg, and preview.svg shows
// the finished card.png. The atlas of dot.svg depends on neither and must stay untouched.
TEST_F(AssetBuild, MakesAgainOnlyWhatAChangeReaches) {
    addSource("art/parts/paint.svg", svg(1, 1, fill("red")));
    addSource("art/deck/card.svg", svg(4, 4, "<!-- include ../parts/paint.svg -->"));
    addSource("art/menu/preview.svg", svg(4, 4, R"(<image href="frame:card.png" width="4" height="4"/>)"));
    addSource("art/other/dot.svg", svg(4, 4, fill("red")));
    const auto everything = build();
    EXPECT_THAT(build(), IsEmpty());

    addSource("art/parts/paint.svg", svg(1, 1, fill("blue")));
    // Two atlases, deck and menu, at three scales, with a sheet and a plist each: 2 * 3 * 2 = 12
    // files.
    EXPECT_THAT(build(), AllOf(SizeIs(12), Each(ContainsRegex("deck|menu"))));
    EXPECT_EQ(pixel("res/1x/menu.plist", "preview.png", 2, 2), (Pixel{0, 0, 255, 255}));

    // A missing output counts as a change too. Sheet and plist are made together, but only for the
    // scale that lost its file.
    fs::remove(settings.output / "res/2x/other-0.png");
    EXPECT_THAT(build(), ElementsAre("res/2x/other-0.png", "res/2x/other.plist"));

    // The tool is part of what each output depends on, so a different builder makes everything
    // again even though no source changed.
    settings.tool.add("a newer builder");
    EXPECT_EQ(build(), everything);
}

TEST_F(AssetBuild, RemovesWhatNoSourceMakesAnyMore) {
    addSource("shaders/old.frag", "void main() {}");
    build();
    // To the build a rename is one source gone and one new, so the output of the old name must go
    // as well.
    fs::rename(settings.sources / "shaders/old.frag", settings.sources / "shaders/new.frag");
    build();
    EXPECT_THAT(listFiles(settings.output / "shaders"), ElementsAre(settings.output / "shaders/new.frag"));
}

// The build removes outputs that have no source, so it must not start in a folder holding files it
// did not make.
TEST_F(AssetBuild, RefusesAnOutputFolderWithOtherFilesInIt) {
    writeFile(settings.output / "drawing.svg", "somebody's work");
    EXPECT_THAT(buildError(), HasSubstr("did not make"));
    EXPECT_TRUE(fs::exists(settings.output / "drawing.svg"));
}

TEST_F(AssetBuild, SameSourcesGiveTheSameBytes) {
    // Forty frames of different sizes give the packer choices to make, which would show up as
    // different bytes if their order varied.
    addSource("art/common_images/dots.svg",
              svg(20, 20, R"(<circle cx="10" cy="10" r="{n}"/>)", R"(data-frame="dot{n}.png" data-each="n: 1..40")"));
    addSource("backgrounds/bg.svg", svg(20, 30, R"(<image href="frame:dot7.png" width="20" height="20"/>)"));
    addSource("fonts/small.font", "font typeface=Lora-Regular.ttf line=16 em=14");
    addSource("sounds/riffle.sound", "paper length=0.1 attack=0.01 from=900 to=2000 times=4 every=0.05 scatter=0.5");
    const auto files = build();
    // Switches to an empty output folder and keeps the former one for comparison, so the second
    // build cannot reuse anything.
    const fs::path first = std::exchange(settings.output, root / "again");
    ASSERT_EQ(build(), files);
    for (const std::string& file : files)
        EXPECT_TRUE(readFile(first / file) == readFile(settings.output / file)) << file;
}

} // namespace
} // namespace assetbuilder
