// A new player's first game against the real program, in a real window, with a real mouse. A twin of the game runs
// inside the test and says where to click; the program's log says when.

#include "core/playeroperations.h"
#include "core/rwfile.h"
#include "host/Process.h"
#include "host/VirtualDisplay.h"
#include "support/TablePlay.h"

#include <cmath>
#include <csignal>

namespace solitaire {
namespace {

using FirstGameTest = GameTest;

TEST_F(FirstGameTest, PlayedWithTheMouseItLeaves485Chips) {
    const std::string size = "540x960";
    const std::string directory = dataDirectory() + "program/";
    const VirtualDisplay display(size);
    // D-Bus and the window system's libraries leak, and some are unloaded before they could be suppressed by name.
    Process game({"--ignore-environment", "ASAN_OPTIONS=detect_leaks=0", "AUDIODEV=no-such-card", display.variable(),
                  PROGRAM, "--verbose", "--offline", "--size", size, "--data-dir", directory});
    const auto click = [&](Vec2 point) {
        display.click(static_cast<int>(std::lround(point.x)),
                      frameSize.height - static_cast<int>(std::lround(point.y)));
    };
    const auto restsAfter = [&](int move) {
        return game.waitForOutput("move " + std::to_string(move) + ": the cards are at rest");
    };

    launchToMenu();
    ASSERT_TRUE(game.waitForOutput("screen MenuScreen")) << game.output();
    click(findSprite("btn_draw_one.png")->worldBox().center());
    tapSprite("btn_draw_one.png");
    ASSERT_TRUE(advanceTo(GAME_STATE::GS_GAME));

    const TablePlay twin(*this);
    twin.waitForDeal();
    for (const Place step : twin.steps()) {
        ASSERT_TRUE(restsAfter(twin.board().move())) << game.output();
        click(step.pile == piles::stock ? twin.geometry().stockBox().center() : twin.gripOf(step));
        ASSERT_TRUE(twin.play(step));
    }
    ASSERT_TRUE(restsAfter(twin.board().move())) << game.output();
    click(visibleSize().center());
    ASSERT_TRUE(game.waitForOutput("Game Success / Draw One")) << game.output();

    game.signal(SIGTERM);
    EXPECT_EQ(game.waitForExit(), 0) << game.output();
    const auto stored = [&](const std::string& name) { return rwfile::readFileEncrypt(directory + '\\' + name); };
    const auto record = playeroperations::parse(stored("player.json"));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->generalInfo.chip, 485u);
    EXPECT_EQ(record->singleInfo.bestMove, 121u);
    EXPECT_EQ(stored("savedGame.json"), "{}");
}

} // namespace
} // namespace solitaire
