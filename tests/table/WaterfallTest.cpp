// The waterfall in a tall phone's window, drawn as the player sees it.

#include "engine/render/Renderer.h"
#include "table/TableFixture.h"
#include "table/layers.h"

#include <cstdlib>

namespace solitaire {
namespace {

class WaterfallTest : public TableTest {
protected:
    static constexpr int pictureBackground = 12;

    WaterfallTest() {
        frameSize = {1080, 2340};
        launchToMenu();
        player().preferenceInfo.background = pictureBackground;
        openTable();
        play.playFromDeal();
    }

    /// The copies in flight, which alone move.
    std::size_t copiesShown() const {
        std::size_t shown = 0;
        for (const Sprite* sprite : findAll<Sprite>(&table()))
            shown += isShown(*sprite) && sprite->zOrder() > layers::celebratingCards ? 1 : 0;
        return shown;
    }

    /// Against the same moment drawn without the picture. The GPU may round a blend the other way in a texture.
    std::size_t pixelsOtherThanDrawnDirectly(const Image& shown) {
        const auto boundary = table().stillBelow();
        EXPECT_TRUE(boundary);
        table().setStillBelow(std::nullopt);
        const Image direct = screenshot();
        table().setStillBelow(boundary);
        const auto apart = [](Color a, Color b) {
            const auto channelApart = [](int x, int y) { return std::abs(x - y) > 1; };
            return channelApart(a.r, b.r) || channelApart(a.g, b.g) || channelApart(a.b, b.b) || channelApart(a.a, b.a);
        };
        std::size_t different = 0;
        for (std::size_t i = 0; i < shown.pixels().size(); ++i)
            different += apart(shown.pixels()[i], direct.pixels()[i]) ? 1 : 0;
        return different;
    }
};

TEST_F(WaterfallTest, TheCopiesFlyInFrontOfOnePictureOfTheTableAndTheCardsAtRest) {
    for (const float seconds : {3.0f, 15.0f}) {
        advance(seconds);
        draw();
        // The copies move on; what lies behind them stays.
        step();
        const Image shown = screenshot();
        const std::size_t copies = copiesShown();
        ASSERT_GT(copies, 10U);
        EXPECT_EQ(director().renderer().triangles(), 2 * (copies + 1)) << "after " << seconds << " s";
        EXPECT_EQ(pixelsOtherThanDrawnDirectly(shown), 0U) << "after " << seconds << " s";
    }
}

} // namespace
} // namespace solitaire
