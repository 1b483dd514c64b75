// Pictures on their way into atlases: the sources' conventions, and the layout of the sheets.
#include "Workshop.h"

#include "asset_builder/SheetPacker.h"

#include <bit>

namespace assetbuilder {
namespace {

using namespace testing;
using Atlas = Workshop;

constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel blue{0, 0, 255, 255};

// Three ranks, as 9..10 stands for two, times two suits make six frames. The suit has to reach
// paint.svg through two includes, and each include path is relative to the file it stands in.
TEST_F(Atlas, FamilyMakesEveryCombinationWithItsPartsFilledIn) {
    addSource("art/deck/parts/paint.svg", svg(1, 1, fill("{suit}")));
    addSource("art/deck/parts/face.svg", svg(1, 1, "<!-- include paint.svg -->"));
    addSource("art/deck/faces/card.svg",
              svg(4, 4, "<!-- include ../parts/face.svg -->",
                  R"(data-frame="{rank}{suit}.png" data-each="rank: A 9..10; suit: red blue")"));
    build();
    // The names are ordered as text, which puts 10 before 9.
    EXPECT_THAT(frames("res/1x/deck.plist"), ElementsAre(Key("10blue.png"), Key("10red.png"), Key("9blue.png"),
                                                         Key("9red.png"), Key("Ablue.png"), Key("Ared.png")));
    EXPECT_EQ(pixel("res/1x/deck.plist", "10red.png", 1, 1), red);
    EXPECT_EQ(pixel("res/1x/deck.plist", "Ablue.png", 1, 1), blue);
}

// The three scales are 1, 1.5 and 2. A width of 74.5 gives 74.5, 111.75 and 149, rounded to 75,
// 112 and 149. The speck would round to nothing and is kept at one pixel.
TEST_F(Atlas, FrameFillsItsRoundedSizeWithStraightAlpha) {
    addSource("art/deck/card.svg", svg(74.5, 103.6, fill("rgba(255, 0, 0, 0.5)"), R"(viewBox="0 0 745 1036")"));
    addSource("art/deck/speck.svg", svg(0.2, 0.2, fill("red")));
    build();
    for (const auto& [atlas, width, height] :
         {std::tuple{"res/1x/deck.plist", 75, 104}, {"res/2x/deck.plist", 112, 155}, {"res/3x/deck.plist", 149, 207}}) {
        EXPECT_THAT(frames(atlas).at("card.png").size, FieldsAre(width, height));
        EXPECT_THAT(frames(atlas).at("speck.png").size, FieldsAre(1, 1));
        // Half-transparent red keeps its full 255, so colours are not multiplied by alpha. The
        // corners show that the picture fills the rounded size without a faint edge.
        EXPECT_EQ(pixel(atlas, "card.png", 0, 0), (Pixel{255, 0, 0, 128}));
        EXPECT_EQ(pixel(atlas, "card.png", width - 1, height - 1), (Pixel{255, 0, 0, 128}));
    }
}

TEST_F(Atlas, EnlargedPictureOfAPictureStaysSharp) {
    addSource("backgrounds/bg.svg", svg(4, 4, fill("blue") + R"(<rect width="2" height="4" fill="red"/>)"));
    addSource("art/menu/preview.svg",
              svg(100, 100, R"(<image href="frame:bg.jpg" width="10" height="10"/>)", R"(viewBox="0 0 10 10")"));
    build();
    // The preview is 200 pixels wide at this scale, so red meets blue at 100. Enlarging a finished
    // picture only a few pixels wide would blur the colours well beyond 98 and 101.
    EXPECT_EQ(pixel("res/3x/menu.plist", "preview.png", 98, 100), red);
    EXPECT_EQ(pixel("res/3x/menu.plist", "preview.png", 101, 100), blue);
}

// Smaller mipmap levels blend neighbouring pixels, so each frame needs a border in its own colour
// or the next tile would bleed in.
TEST_F(Atlas, MipmappedFramesAreSurroundedByTheirOwnEdge) {
    addSource("art/common_images/tile.svg",
              svg(21, 13, fill("rgb({n}, 0, 0)"), R"(data-frame="{n}" data-each="n: 1..20")"));
    build();
    const auto tiles = frames("res/1x/common_images.plist");
    ASSERT_THAT(tiles, SizeIs(20));
    for (const auto& [name, frame] : tiles) {
        const Image sheet = png(frame.texture);
        EXPECT_TRUE(frame.mipmaps);
        EXPECT_TRUE(std::has_single_bit(static_cast<unsigned>(sheet.size().area())));
        // Covers the frame and four pixels around it, cut off at the sheet's edges. The name is
        // the red value: around tile 7 every pixel must be 7.
        for (int y = std::max(0, frame.y - 4); y < std::min(sheet.size().height, frame.y + 13 + 4); ++y)
            for (int x = std::max(0, frame.x - 4); x < std::min(sheet.size().width, frame.x + 21 + 4); ++x)
                ASSERT_EQ(sheet.at(x, y).red, std::stoi(name)) << x << ", " << y;
    }
}

TEST(SheetPacker, SpillsOntoFurtherSheetsAndWastesLittle) {
    struct Case {
        std::vector<PixelSize> sizes;
        SheetRules rules;
        int mostPixels;
    };
    // The limits come from how the items fit. Sixteen squares of 500 fill a sheet of 2048 four by
    // four, so the seventeenth needs one of 512. Eight fit on 2048 by 1024, and the ninth again
    // goes on 512. In the first case the division comes last, as 105 / 100 alone would be 1 in
    // integers.
    const Case cases[] = {
        {std::vector<PixelSize>(54, {149, 207}), {2, false}, 54 * 149 * 207 * 105 / 100},
        {std::vector<PixelSize>(2, {2048, 2048}), {8, true}, 2 * 2048 * 2048},
        {std::vector<PixelSize>(17, {500, 500}), {8, true}, 2048 * 2048 + 512 * 512},
        {std::vector<PixelSize>(9, {500, 500}), {8, true}, 2048 * 1024 + 512 * 512},
    };
    for (const auto& [sizes, rules, mostPixels] : cases) {
        std::vector<int> timesPlaced(sizes.size());
        int pixels = 0;
        for (const Sheet& sheet : packSheets(sizes, rules)) {
            pixels += sheet.size.area();
            EXPECT_THAT(sheet.size, FieldsAre(Le(2048), Le(2048)));
            for (const auto [item, x, y] : sheet.placements) {
                // Counted per item, so that one left out or placed twice shows up below; at()
                // rejects an index outside the list.
                ++timesPlaced.at(item);
                // The far corner of each item must still lie on its sheet.
                EXPECT_THAT(sheet.size, FieldsAre(Ge(x + sizes[item].width), Ge(y + sizes[item].height)));
            }
        }
        EXPECT_THAT(timesPlaced, Each(1));
        EXPECT_LE(pixels, mostPixels) << sizes.size() << " items";
    }
}

} // namespace
} // namespace assetbuilder
