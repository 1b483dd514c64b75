// What it takes to show outline text again: a typeface is opened once for all its sizes, and a label told the text
// that it shows does nothing.

#include "engine/io/Files.h"
#include "engine/render/Renderer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/OutlineLabel.h"
#include "support/EngineHarness.h"

#include <dlfcn.h>

#include <filesystem>

struct _TTF_Font; // NOLINT(bugprone-reserved-identifier): the library's name

namespace {

int typefacesOpened = 0;

} // namespace

// The engine's calls come here first, and go on to the library.
extern "C" _TTF_Font* TTF_OpenFont(const char* file, int pointSize) {
    static auto* const next = reinterpret_cast<_TTF_Font* (*)(const char*, int)>(dlsym(RTLD_NEXT, "TTF_OpenFont"));
    ++typefacesOpened;
    return next(file, pointSize);
}

namespace solitaire {
namespace {

constexpr const char* font = "fonts/AlegreyaSansSC-Medium.ttf";

class TextTest : public EngineTest {
protected:
    TextTest() { typefacesOpened = 0; }
};

/// How many descriptors of this process lead to the file.
int timesOpen(const std::string& path) {
    int open = 0;
    for (const auto& descriptor : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code gone;
        open += std::filesystem::read_symlink(descriptor.path(), gone) == path ? 1 : 0;
    }
    return open;
}

TEST_F(TextTest, ATypefaceIsOpenedOnceHoweverManyLabelsSizesAndTextsShowIt) {
    for (const char* text : {"1", "22", "333"}) {
        scene().add<OutlineLabel>(font, 20.0f, text);
        scene().add<OutlineLabel>(font, 30.0f, text).setText(std::string(text) + " more");
    }
    EXPECT_EQ(typefacesOpened, 1);

    restartEngine();
    scene().add<OutlineLabel>(font, 20.0f, "1");
    EXPECT_EQ(typefacesOpened, 2) << "the faces go with the engine";
}

TEST_F(TextTest, TextShrunkToFitLeavesTheFileOpenOnceAndEverySizeAsLargeAsItWas) {
    const std::string path = *files().find(font);
    // The typeface's line is as high as its size.
    EXPECT_EQ(scene().add<OutlineLabel>(font, 30.0f, "Before").contentSize().height, 30.0f);

    // Too long for its box at any size: every size from 104 px down to 8 px is tried.
    std::string words;
    for (int word = 0; word < 80; ++word)
        words += "W ";
    scene().add<OutlineLabel>(font, 104.0f, words, Size{400, 20});
    EXPECT_EQ(timesOpen(path), 1);

    EXPECT_EQ(scene().add<OutlineLabel>(font, 30.0f, "After").contentSize().height, 30.0f);
    EXPECT_EQ(scene().add<OutlineLabel>(font, 20.0f, "Smaller").contentSize().height, 20.0f);
}

TEST_F(TextTest, ALabelToldInEveryFrameTheTextItShowsStaysInThePictureBehindAMovingNode) {
    auto& table = scene().add<Node>();
    table.setStillBelow(100);
    table.addChild(std::make_shared<LayerColor>(Color{24, 27, 36}, Rect{200, 400, 140, 160}));
    auto& seconds = table.add<OutlineLabel>(font, 52.0f, "5");
    seconds.setPosition({270, 480});
    auto& moving = table.addChild(std::make_shared<LayerColor>(Color{200, 160, 40}, Rect{0, 0, 20, 20}), 100);
    const auto frame = [&](const char* shown, float x) {
        seconds.setText(shown);
        moving.setPosition({x, 100});
        draw();
    };

    for (const float x : {10.0f, 20.0f, 30.0f, 40.0f})
        frame("5", x);
    EXPECT_EQ(director().renderer().triangles(), 4U) << "the picture and the moving square";
    EXPECT_EQ(seconds.text(), "5");

    frame("4", 50);
    EXPECT_EQ(director().renderer().triangles(), 6U) << "drawn directly, as the text has changed";
    EXPECT_EQ(seconds.text(), "4");
}

} // namespace
} // namespace solitaire
