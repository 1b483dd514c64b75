// Damaged files against the real program, in a real window, with a real mouse: a profile cut in half, and a saved
// game whose two halves disagree on the mode. A twin of the game runs inside the test, says where to click and makes
// the saved game.

#include "core/FileOperation.h"
#include "core/playeroperations.h"
#include "core/rwfile.h"
#include "host/Process.h"
#include "host/VirtualDisplay.h"
#include "support/GameHarness.h"

#include <cmath>
#include <csignal>
#include <filesystem>

namespace solitaire {
namespace {

using testing::HasSubstr;

using UnreadableFilesTest = GameTest;

/// The twin's own game of Draw One, saved, with the outer half saying Draw Three.
std::string mismatchedSave(GameHarness& twin) {
    twin.tapSprite("btn_draw_one.png");
    EXPECT_TRUE(twin.advanceTo(GAME_STATE::GS_GAME));
    twin.enterBackground();
    std::string text = FileOperation::readFromFile("savedGame.json", true);
    const std::string outer = R"("gameType": 0)";
    EXPECT_EQ(text.find(outer), text.find(R"("gameType")")) << "the outer type comes first";
    return text.replace(text.find(outer), outer.size(), R"("gameType": 1)");
}

TEST_F(UnreadableFilesTest, AreKeptAsideLoggedAndNeverResumedWhileTheGameStartsAfresh) {
    const std::string size = "540x960";
    const std::string directory = dataDirectory() + "program/";
    std::filesystem::create_directory(directory);
    const auto path = [&](const std::string& name) { return directory + '\\' + name; };

    launchToMenu();
    const Vec2 drawOne = findSprite("btn_draw_one.png")->worldBox().center();
    PlayerRecord rich = PlayerRecord::fresh();
    rich.generalInfo = {123'456, "Keeper", "avatar_3.png"};
    const std::string profile = playeroperations::createJsonObject(rich);
    const std::string cutProfile = profile.substr(0, profile.size() / 2);
    const std::string save = mismatchedSave(*this);
    rwfile::writeFileEncrypt(path("player.json"), cutProfile);
    rwfile::writeFileEncrypt(path("savedGame.json"), save);

    const VirtualDisplay display(size);
    Process game({"--ignore-environment", "ASAN_OPTIONS=detect_leaks=0", "AUDIODEV=no-such-card", display.variable(),
                  PROGRAM, "--verbose", "--offline", "--size", size, "--data-dir", directory});
    // The first screen to be named is the table of a resumed game, or else the menu after the splash.
    ASSERT_TRUE(game.waitForOutput("Screen\n")) << game.output();
    ASSERT_THAT(game.output(), HasSubstr("screen MenuScreen\n"));
    display.click(static_cast<int>(std::lround(drawOne.x)),
                  frameSize.height - static_cast<int>(std::lround(drawOne.y)));
    ASSERT_TRUE(game.waitForOutput("Game Begin / Draw One")) << game.output();
    game.signal(SIGTERM);
    EXPECT_EQ(game.waitForExit(), 0) << game.output();

    for (const char* name : {"player.json", "savedGame.json"})
        EXPECT_THAT(game.output(), HasSubstr(std::string(name) + " cannot be read")) << game.output();
    EXPECT_EQ(rwfile::readFileEncrypt(path("player.json.unreadable")), cutProfile);
    EXPECT_EQ(rwfile::readFileEncrypt(path("savedGame.json.unreadable")), save);
    const auto started = playeroperations::parse(rwfile::readFileEncrypt(path("player.json")));
    ASSERT_TRUE(started);
    EXPECT_EQ(started->generalInfo, PlayerGeneralInfo{});
    EXPECT_EQ(started->singleInfo.matchPlayed, 1u);
}

} // namespace
} // namespace solitaire
