// Damaged files against the real program, in a real window, with a real mouse: a profile cut in half, and a saved
// game whose two halves disagree on the mode; a profile that the game may not read, and a pipe in place of the saved
// game, beside a copy kept from an earlier run; a profile whose reads fail, twice or always; a profile that its save
// would not give back, beside settings in the way, and on a file system that gives a file one name only. A twin of
// the game runs inside the test, says where to click and makes the saved game.

#include "core/FileOperation.h"
#include "core/playeroperations.h"
#include "core/rwfile.h"
#include "host/Process.h"
#include "host/VirtualDisplay.h"
#include "support/GameHarness.h"

#include "engine/io/FileWriter.h"
#include "engine/io/UserDefaults.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>

namespace solitaire {
namespace {

using testing::HasSubstr;

struct UnreadableFilesTest : GameTest {
    const std::string size = "540x960";
    const std::string directory = dataDirectory() + "program/";

    std::string path(const std::string& name) const { return directory + '\\' + name; }

    /// Where the twin has its Draw One button, which is where the program has it too.
    Vec2 drawOneOnTheMenu() {
        launchToMenu();
        return findSprite("btn_draw_one.png")->worldBox().center();
    }

    /// Runs the program on `directory`, starts a game of Draw One with a click and ends it as the system would, or,
    /// where a tracer would take the signal, by closing the window. The words come before the program's, as with
    /// env(1). Returns what it printed.
    std::string playDrawOne(Vec2 drawOne, const std::vector<std::string>& before = {}) const {
        const VirtualDisplay display(size);
        std::vector<std::string> command{display.variable()};
        command.insert(command.end(), before.begin(), before.end());
        command.insert(command.end(), {PROGRAM, "--verbose", "--offline", "--size", size, "--data-dir", directory});
        Process game(onItsOwn(std::move(command)));
        // The first screen to be named is the table of a resumed game, or else the menu after the splash.
        EXPECT_TRUE(game.waitForOutput("Screen\n")) << game.output();
        EXPECT_THAT(game.output(), HasSubstr("screen MenuScreen\n"));
        display.click(static_cast<int>(std::lround(drawOne.x)),
                      frameSize.height - static_cast<int>(std::lround(drawOne.y)));
        EXPECT_TRUE(game.waitForOutput("Game Begin / Draw One")) << game.output();
        if (!before.empty() && before.front() == "strace")
            display.closeWindow("Solitaire");
        else
            game.signal(SIGTERM);
        EXPECT_EQ(game.waitForExit(), 0) << game.output();
        return game.output();
    }
};

/// A profile worth keeping, as the game writes it.
std::string richProfile() {
    PlayerRecord rich = PlayerRecord::fresh();
    rich.generalInfo = {123'456, "Keeper", "avatar_3.png"};
    return playeroperations::createJsonObject(rich);
}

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
    std::filesystem::create_directory(directory);
    const Vec2 drawOne = drawOneOnTheMenu();
    const std::string profile = richProfile();
    const std::string cutProfile = profile.substr(0, profile.size() / 2);
    const std::string save = mismatchedSave(*this);
    rwfile::writeFileEncrypt(path("player.json"), cutProfile);
    rwfile::writeFileEncrypt(path("savedGame.json"), save);
    fileWriter().flush();

    const std::string output = playDrawOne(drawOne);

    for (const char* name : {"player.json", "savedGame.json"})
        EXPECT_THAT(output, HasSubstr(std::string(name) + " cannot be read")) << output;
    EXPECT_EQ(rwfile::readFileEncrypt(path("player.json.unreadable")), cutProfile);
    EXPECT_EQ(rwfile::readFileEncrypt(path("savedGame.json.unreadable")), save);
    const auto started = playeroperations::parse(rwfile::readFileEncrypt(path("player.json")));
    ASSERT_TRUE(started);
    EXPECT_EQ(started->generalInfo, PlayerGeneralInfo{});
    EXPECT_EQ(started->singleInfo.matchPlayed, 1u);
}

TEST_F(UnreadableFilesTest, AProfileThatTheGameMayNotReadIsKeptWholeAndAPipeInPlaceOfTheSaveHoldsNothingUp) {
    std::filesystem::create_directory(directory);
    const Vec2 drawOne = drawOneOnTheMenu();
    const std::string profile = richProfile();
    rwfile::writeFileEncrypt(path("player.json"), profile);
    // Kept from an earlier run.
    const std::string earlierCopy = playeroperations::createJsonObject(PlayerRecord::fresh());
    rwfile::writeFileEncrypt(path("player.json.unreadable"), earlierCopy);
    fileWriter().flush();
    ASSERT_EQ(mkfifo(path("savedGame.json").c_str(), 0600), 0);

    // As a profile left by a run of the game with more rights than it has now. Root may read anything, so as root the
    // file belongs to somebody else and the game runs without the rights that pass over the mode of a file.
    std::vector<std::string> withFewerRights;
    if (geteuid() == 0) {
        constexpr uid_t nobody = 65534;
        ASSERT_EQ(chown(path("player.json").c_str(), nobody, nobody), 0);
        withFewerRights = {"setpriv", "--bounding-set=-dac_override,-dac_read_search"};
    } else {
        ASSERT_EQ(chmod(path("player.json").c_str(), 0), 0);
    }
    const std::string output = playDrawOne(drawOne, withFewerRights);

    EXPECT_THAT(output, HasSubstr("player.json cannot be read (Permission denied); it is kept as " +
                                  path("player.json.2.unreadable")));
    EXPECT_THAT(output, HasSubstr("savedGame.json cannot be read (a pipe is in its place); it is kept as"));
    chmod(path("player.json.2.unreadable").c_str(), S_IRUSR);
    EXPECT_EQ(rwfile::readFileEncrypt(path("player.json.2.unreadable")), profile);
    EXPECT_EQ(rwfile::readFileEncrypt(path("player.json.unreadable")), earlierCopy);
    EXPECT_EQ(std::filesystem::status(path("savedGame.json.unreadable")).type(), std::filesystem::file_type::fifo);
    const auto started = playeroperations::parse(rwfile::readFileEncrypt(path("player.json")));
    ASSERT_TRUE(started);
    EXPECT_EQ(started->generalInfo, PlayerGeneralInfo{});
    EXPECT_EQ(started->singleInfo.matchPlayed, 1u);
}

TEST_F(UnreadableFilesTest, AProfileThatCannotBeReadCostsNoDailyRewardAndOneThatFailsTwiceIsReadAtTheThird) {
    namespace fs = std::filesystem;
    if (Process({"strace", "-qq", "-o", "/dev/null", "true"}).waitForExit() != 0)
        GTEST_SKIP() << "strace cannot trace a program here";
    // Where the twin has the collect button of a second day, which is where the program has it too.
    constexpr int firstDay = 1000;
    constexpr int day = 1440;
    userDefaults().setInt("FirstDayRewardTime", firstDay);
    userDefaults().setInt("ConsecutiveDayCount", 1);
    launchToMenu();
    ASSERT_TRUE(fakeHost.answer(FakeHost::timeServer, {200, std::to_string(firstDay + day + 10)}));
    step();
    const Vec2 collect = findSprite("btn_action.png")->worldBox().center();

    struct Case {
        const char* failedOpens;
        bool read;
    };
    for (const Case& c : {Case{"1..2", true}, Case{"1+", false}}) {
        SCOPED_TRACE(c.failedOpens);
        fs::remove_all(directory);
        fs::create_directory(directory);
        PlayerRecord thousand = PlayerRecord::fresh();
        thousand.generalInfo.chip = 1000;
        rwfile::writeFileEncrypt(path("player.json"), playeroperations::createJsonObject(thousand));
        // The second day is due on the clock that the program reads.
        const auto minutes = std::chrono::floor<std::chrono::minutes>(std::chrono::system_clock::now());
        std::ofstream(directory + "defaults.json") << R"({"ConsecutiveDayCount": 1, "FirstDayRewardTime": )"
                                                   << minutes.time_since_epoch().count() - day - 10 << "}";

        const VirtualDisplay display(size);
        Process game(onItsOwn({display.variable(), "strace", "-f", "-qq", "-o", "/dev/null", "-P", path("player.json"),
                               "-e", "trace=openat", "-e", std::string("inject=openat:error=EIO:when=") + c.failedOpens,
                               PROGRAM, "--verbose", "--size", size, "--data-dir", directory}));
        if (c.read) {
            ASSERT_TRUE(game.waitForOutput("consecutive came 1")) << game.output();
            display.click(static_cast<int>(std::lround(collect.x)),
                          frameSize.height - static_cast<int>(std::lround(collect.y)));
            EXPECT_TRUE(game.waitForOutput("notification 2 in")) << game.output();
        } else {
            EXPECT_TRUE(game.waitForOutput("no daily reward while its streak or its chips cannot be saved"))
                << game.output();
        }
        // Paid, if at all, once the streak has landed, which an orderly end waits for.
        display.closeWindow("Solitaire");
        EXPECT_EQ(game.waitForExit(), 0) << game.output();

        const auto profile = playeroperations::parse(rwfile::readFileEncrypt(path("player.json")));
        ASSERT_TRUE(profile);
        EXPECT_EQ(profile->generalInfo.chip, c.read ? 1200U : 1000U);
        const std::string streak = rwfile::readFile(directory + "defaults.json");
        EXPECT_THAT(streak, HasSubstr(c.read ? R"("ConsecutiveDayCount": 2)" : R"("ConsecutiveDayCount": 1)"));
    }
}

TEST_F(UnreadableFilesTest, AProfileThatItsSaveWouldNotGiveBackIsKeptBeforeItAndSettingsInTheWayTakeNoBoughtDeck) {
    std::filesystem::create_directory(directory);
    const Vec2 drawOne = drawOneOnTheMenu();
    PlayerRecord bought = PlayerRecord::fresh();
    bought.playerItemInfo.decks = {1, 2, 3, 4, 5};
    bought.preferenceInfo.deck = 5;
    bought.generalInfo.chip = 2500;
    std::string profile = playeroperations::createJsonObject(bought);
    const std::string chip = R"("chip": 2500)";
    ASSERT_NE(profile.find(chip), std::string::npos);
    profile.replace(profile.find(chip), chip.size(), R"("chip": "2500")");
    rwfile::writeFileEncrypt(path("player.json"), profile);
    fileWriter().flush();
    std::filesystem::create_directory(directory + "defaults.json");

    const std::string output = playDrawOne(drawOne);

    EXPECT_THAT(output, HasSubstr(R"(player.json holds "generalInfo/chip" in a form that the game does not write; it )"
                                  "is kept as " +
                                  path("player.json.unreadable")));
    EXPECT_EQ(rwfile::readFileEncrypt(path("player.json.unreadable")), profile);
    EXPECT_TRUE(std::filesystem::is_directory(directory + "defaults.json.unreadable"));
    const auto played = playeroperations::parse(rwfile::readFileEncrypt(path("player.json")));
    ASSERT_TRUE(played);
    EXPECT_EQ(played->generalInfo.chip, 2500u);
    EXPECT_EQ(played->singleInfo.matchPlayed, 1u);
    EXPECT_EQ(played->preferenceInfo.deck, 5) << "settings that could not be used take no bought deck";
    EXPECT_EQ(played->playerItemInfo.decks, bought.playerItemInfo.decks);
}

TEST_F(UnreadableFilesTest, AProfileThatItsSaveWouldNotGiveBackIsCopiedWhereTheFileSystemHasNoSecondNames) {
    if (Process({"strace", "-qq", "-o", "/dev/null", "true"}).waitForExit() != 0)
        GTEST_SKIP() << "strace cannot trace a program here";
    std::filesystem::create_directory(directory);
    const Vec2 drawOne = drawOneOnTheMenu();
    std::string profile = richProfile();
    const std::string chip = R"("chip": 123456)";
    ASSERT_NE(profile.find(chip), std::string::npos);
    profile.replace(profile.find(chip), chip.size(), R"("chip": 2500.5)");
    rwfile::writeFileEncrypt(path("player.json"), profile);
    fileWriter().flush();

    // As on a file system that gives a file one name only, such as those of memory cards.
    const std::string output = playDrawOne(drawOne, {"strace", "-f", "-qq", "-o", "/dev/null", "-e",
                                                     "trace=link,linkat", "-e", "inject=link,linkat:error=EPERM"});

    EXPECT_THAT(output, HasSubstr("it is kept as " + path("player.json.unreadable"))) << output;
    EXPECT_EQ(rwfile::readFileEncrypt(path("player.json.unreadable")), profile);
    const auto played = playeroperations::parse(rwfile::readFileEncrypt(path("player.json")));
    ASSERT_TRUE(played);
    EXPECT_EQ(played->singleInfo.matchPlayed, 1u) << "the profile is saved once it has been copied";
}

TEST_F(UnreadableFilesTest, AreKeptAsideAlsoWhereTheFileSystemCannotRenameWithoutReplacing) {
    if (Process({"strace", "-qq", "-o", "/dev/null", "true"}).waitForExit() != 0)
        GTEST_SKIP() << "strace cannot trace a program here";
    std::filesystem::create_directory(directory);
    const Vec2 drawOne = drawOneOnTheMenu();
    const std::string profile = richProfile();
    const std::string cutProfile = profile.substr(0, profile.size() / 2);
    rwfile::writeFileEncrypt(path("player.json"), cutProfile);
    rwfile::writeFileEncrypt(path("player.json.unreadable"), profile);
    fileWriter().flush();

    // As on some file systems of the network, which know no rename that may not replace.
    const std::string output = playDrawOne(drawOne, {"strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=renameat2",
                                                     "-e", "inject=renameat2:error=EINVAL"});

    EXPECT_THAT(output, HasSubstr("player.json cannot be read; it is kept as " + path("player.json.2.unreadable")));
    EXPECT_EQ(rwfile::readFileEncrypt(path("player.json.2.unreadable")), cutProfile);
    EXPECT_EQ(rwfile::readFileEncrypt(path("player.json.unreadable")), profile) << "no copy replaces another";
    const auto started = playeroperations::parse(rwfile::readFileEncrypt(path("player.json")));
    ASSERT_TRUE(started);
    EXPECT_EQ(started->singleInfo.matchPlayed, 1u);
}

} // namespace
} // namespace solitaire
