// The desktop program as a player starts and ends it: real processes, signals and windows.

#include "core/FileOperation.h"
#include "core/playeroperations.h"
#include "core/rwfile.h"
#include "host/FullDisk.h"
#include "host/Process.h"
#include "host/VirtualDisplay.h"
#include "host/gameIsUp.h"
#include "support/GameHarness.h"
#include "support/StoredFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

namespace solitaire {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Words = std::vector<std::string>;

const std::string offscreen = "SDL_VIDEODRIVER=offscreen";

/// A thread of the process besides its main one to which the signal may be delivered.
std::optional<pid_t> anotherThreadTaking(pid_t process, int signal) {
    const std::uint64_t bit = std::uint64_t{1} << (signal - 1);
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(process) + "/task")) {
        const pid_t thread = std::stoi(task.path().filename());
        std::ifstream status(task.path() / "status");
        for (std::string line; std::getline(status, line);)
            if (line.starts_with("SigBlk:") && thread != process &&
                (std::stoull(line.substr(7), nullptr, 16) & bit) == 0)
                return thread;
    }
    return std::nullopt;
}

class ProgramTest : public GameTest {
protected:
    /// With no more in its environment than the variables given, and far from its own directory.
    static Process start(const Words& variables, const Words& flags, const std::string& program = PROGRAM) {
        Words command = variables;
        command.push_back(program);
        command.insert(command.end(), flags.begin(), flags.end());
        return Process(onItsOwn(std::move(command), {"--chdir=/"}));
    }

    Process play(const std::string& display = offscreen, Words flags = {}) const {
        flags.insert(flags.end(), {"--verbose", "--data-dir", dataDirectory()});
        return start({display}, flags);
    }

    /// Straight to the disk, as another program would write it.
    static void storeScrambled(const std::string& path, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << stored::unscramble(text);
    }

    static void storeChips(const std::string& directory, std::uint64_t chips) {
        PlayerRecord record = PlayerRecord::fresh();
        record.generalInfo.chip = chips;
        storeScrambled(directory + stored::profileName, playeroperations::createJsonObject(record));
    }

    static std::optional<std::uint64_t> chipsIn(const std::string& directory) {
        const auto text = stored::readScrambled(directory + stored::profileName);
        const auto record = text ? playeroperations::parse(*text) : std::nullopt;
        return record ? std::optional(record->generalInfo.chip) : std::nullopt;
    }

    /// The data directory without its closing "/".
    std::string directory() const { return dataDirectory().substr(0, dataDirectory().size() - 1); }
    /// A name beside the data directory.
    std::string beside(const std::string& ending) const { return directory() + '.' + ending; }

    /// Waits until the file holds the text: the game writes it on a thread of its own, and says nothing in its log.
    static bool comesTo(const std::string& path, const std::string& text) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (stored::readRaw(path).value_or("").find(text) == std::string::npos) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    static void expectRefusal(Process&& program, const std::string& reason) {
        EXPECT_GT(program.waitForExit(), 0) << reason;
        EXPECT_THAT(program.lines(), ElementsAre(HasSubstr(reason)));
    }

    /// Going to the background away from a table leaves an empty saved game.
    static void expectOrderlyEnd(Process& game) {
        EXPECT_EQ(game.waitForExit(), 0) << game.output();
        EXPECT_EQ(FileOperation::readFromFile("savedGame.json", true), "{}");
        FileOperation::writeToFile("savedGame.json", "", true);
    }
};

TEST_F(ProgramTest, HelpAndVersionNeedNoDisplay) {
    Process help = start({}, {"--help"});
    EXPECT_EQ(help.waitForExit(), 0);
    EXPECT_THAT(help.output(), HasSubstr("--size WxH"));

    Process version = start({}, {"--version"});
    EXPECT_EQ(version.waitForExit(), 0);
    EXPECT_EQ(version.output(), "Solitaire " SOLITAIRE_VERSION "\n");
}

TEST_F(ProgramTest, ABadFlagIsNamedInOneLine) {
    for (const Words& flags : std::vector<Words>{{"--fullscreen"},
                                                 {"stray"},
                                                 {"--size"},
                                                 {"--size", "540"},
                                                 {"--size", "540*960"},
                                                 {"--size", "540x960px"},
                                                 {"--size", "0x960"},
                                                 {"--size", "540x99999999999"},
                                                 {"--size", "1280x720"},
                                                 {"--data-dir", ""},
                                                 {"--deal-host", "https://deals.test"},
                                                 {"--time-host", ""}})
        expectRefusal(start({}, flags), flags.front());
}

TEST_F(ProgramTest, WhatKeepsItFromStartingIsSaidInOneLine) {
    const Words flags{"--data-dir", dataDirectory()};
    expectRefusal(start({}, flags), "no display");
    expectRefusal(start({"SDL_VIDEODRIVER=dummy"}, flags), "OpenGL");
    expectRefusal(start({offscreen}, {"--data-dir", "/dev/null/games"}), "/dev/null/games");
    // Where the lock file should be, a directory cannot be opened, as another user's file cannot, even by root.
    const std::string locked = dataDirectory() + "locked";
    std::filesystem::create_directories(locked + "/lock");
    expectRefusal(start({offscreen}, {"--data-dir", locked}), locked + "/lock: ");
    expectRefusal(start({offscreen, "HOME="}, {}), "--data-dir");

    const std::string alone = dataDirectory() + "solitaire";
    std::filesystem::copy_file(PROGRAM, alone);
    expectRefusal(start({offscreen}, flags, alone), "assets");
}

TEST_F(ProgramTest, ADataDirectoryThatThePlayerMayReadButNotWriteIsRefusedAtTheStart) {
    // Root may write anywhere, whatever the modes say.
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can start the program as another user, which the modes then hold back";
    // Nobody's own, as an earlier run left it, then made read-only.
    constexpr uid_t nobody = 65534;
    const std::string readOnly = dataDirectory() + "read-only";
    std::filesystem::create_directory(readOnly);
    std::ofstream(readOnly + "/lock").close();
    for (const std::string& path : {readOnly, readOnly + "/lock"})
        ASSERT_EQ(chown(path.c_str(), nobody, nobody), 0) << path;
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);

    // It may still read and search everything, so that it reaches the program and its assets wherever they lie; only
    // writing is left to the modes.
    Process game(onItsOwn({offscreen, "setpriv", "--reuid=" + std::to_string(nobody),
                           "--regid=" + std::to_string(nobody), "--clear-groups", "--inh-caps=+dac_read_search",
                           "--ambient-caps=+dac_read_search", PROGRAM, "--verbose", "--data-dir", readOnly},
                          {"--chdir=/"}));
    // Let in, it would play on and fail at every save.
    ASSERT_FALSE(game.waitForOutput("first frame shown")) << game.output();
    expectRefusal(std::move(game), "cannot write to the data directory " + readOnly + ": Permission denied");
}

TEST_F(ProgramTest, SignalsEndItInOrder) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        Process game = play();
        ASSERT_TRUE(game.waitForOutput(gameIsUp)) << game.output();
        game.signal(signal);
        expectOrderlyEnd(game);
    }
}

TEST_F(ProgramTest, ASignalAsItGetsReadyEndsItInOrderBeforeItsFirstFrame) {
    // Sent while blocked, before the program starts, the signal arrives the moment the program unblocks it: the
    // instant after it has installed its handlers, long before it opens its window.
    Process game(onItsOwn({offscreen, "sh", "-c", R"(kill -TERM $$ && exec "$@")", "sh", PROGRAM, "--verbose",
                           "--data-dir", dataDirectory()},
                          {"--block-signal=TERM", "--chdir=/"}));
    ASSERT_FALSE(game.waitForOutput("first frame shown")) << game.output();
    expectOrderlyEnd(game);
}

TEST_F(ProgramTest, ASecondSignalEndsItAtOnceWhileItsEndWaitsForAStuckDisk) {
    if (Process({"strace", "-qq", "-o", "/dev/null", "true"}).waitForExit() != 0)
        GTEST_SKIP() << "strace cannot trace a program here";
    PlayerRecord kept = PlayerRecord::fresh();
    kept.generalInfo.chip = 1234;
    rwfile::writeFileEncrypt(dataDirectory() + "\\player.json", playeroperations::createJsonObject(kept));

    // A disk that takes five seconds for each sync, so that the end waits ten at least. The tracer stands aside
    // (-D), so that the signals reach the game itself, and it holds none of the game's output, since it may outlive
    // the game by one delay.
    const std::string onASlowDisk = "exec 2>/dev/null strace -D -f -qq -o /dev/null -e trace=fsync "
                                    "-e inject=fsync:delay_enter=5s "
                                    R"(/bin/sh -c 'exec "$@" 2>&1' sh "$@")";
    Process game(
        onItsOwn({offscreen, "sh", "-c", onASlowDisk, "sh", PROGRAM, "--verbose", "--data-dir", dataDirectory()},
                 {"--chdir=/"}));
    ASSERT_TRUE(game.waitForOutput(gameIsUp)) << game.output();
    game.signal(SIGTERM);
    // The last call before the final wait for the writer.
    ASSERT_TRUE(game.waitForOutput("in the background")) << game.output();
    // Those that follow the first closely are taken for its echo, as a terminal sends; one comes late enough at last.
    for (int sent = 0; sent < 100 && !game.endsWithin(std::chrono::milliseconds(100)); ++sent)
        game.signal(SIGTERM);
    EXPECT_EQ(game.waitForExit(), 128 + SIGTERM) << game.output();
    const auto left = playeroperations::parse(rwfile::readFileEncrypt(dataDirectory() + "\\player.json"));
    ASSERT_TRUE(left);
    EXPECT_EQ(left->generalInfo.chip, 1234u);
}

TEST_F(ProgramTest, TwoSignalsCloseTogetherAsFromAClosedTerminalEndItInOrderAndKeepTheDeal) {
    launchToMenu();
    const Vec2 drawOne = findSprite("btn_draw_one.png")->worldBox().center();
    const VirtualDisplay display("540x960");
    Process game = play(display.variable(), {"--offline", "--size", "540x960"});
    ASSERT_TRUE(game.waitForOutput(gameIsUp)) << game.output();
    display.click(static_cast<int>(std::lround(drawOne.x)),
                  frameSize.height - static_cast<int>(std::lround(drawOne.y)));
    ASSERT_TRUE(game.waitForOutput("move 0: the cards are at rest")) << game.output();

    game.signalTaken(SIGHUP);
    game.signal(SIGHUP);
    EXPECT_EQ(game.waitForExit(), 0) << game.output();
    // Longer than an empty save: the next start resumes it.
    EXPECT_GT(stored::readScrambled(dataDirectory() + stored::savedGameName).value_or("").size(), 100u);
}

TEST_F(ProgramTest, ASignalOnAnotherThreadJustAsTheFirstIsTakenEndsItInOrder) {
    if (Process({"gdb", "-batch", "-nx", "-ex", "python print(1)"}).waitForExit() != 0)
        GTEST_SKIP() << "no debugger with Python here";
    Process game = play(offscreen, {"--offline"});
    ASSERT_TRUE(game.waitForOutput(gameIsUp)) << game.output();
    const std::optional<pid_t> other = anotherThreadTaking(game.id(), SIGTERM);
    ASSERT_TRUE(other) << "only the main thread takes the quit signals";

    // The debugger holds the first handler the moment its quit is taken, and meanwhile lets a second signal run its
    // handler on the other thread alone, to its end.
    const std::string mainThread = std::to_string(game.id());
    Words debug{"gdb", "-batch", "-nx", "-p", mainThread};
    for (const std::string& line : Words{
             "handle SIGTERM nostop noprint pass",
             "break engine::requestQuit",
             "python on = lambda lwp: next(t for t in gdb.selected_inferior().threads() if t.ptid[1] == lwp).switch()",
             // The first signal, on the main thread, held as its quit is taken.
             "python on(" + mainThread + ")",
             "queue-signal SIGTERM",
             "continue",
             "finish",
             // The second, to the end of its handler, or to where it would end the game at once.
             "set scheduler-locking on",
             "python on(" + std::to_string(*other) + ")",
             "queue-signal SIGTERM",
             "continue",
             "python print('quits asked:', gdb.breakpoints()[0].hit_count)",
             "break _exit",
             "finish",
             "finish",
             "set scheduler-locking off",
             "delete",
             "detach",
         })
        debug.insert(debug.end(), {"-ex", line});
    Process debugger(onItsOwn(debug));
    EXPECT_EQ(debugger.waitForExit(), 0) << debugger.output();
    ASSERT_THAT(debugger.output(), HasSubstr("quits asked: 2")) << debugger.output();
    expectOrderlyEnd(game);
}

TEST_F(ProgramTest, TheDraftsThatAnEndLeftBehindAreRemovedAtTheNextStart) {
    storeChips(dataDirectory(), 1000);
    // The game writes the first only when the profile changes, the second only as it ends.
    const std::vector<std::string> drafts{dataDirectory() + stored::profileName + ".tmp",
                                          dataDirectory() + stored::savedGameName + ".tmp"};
    for (const std::string& draft : drafts)
        storeScrambled(draft, "a text cut short");

    Process game = play();
    ASSERT_TRUE(game.waitForOutput(gameIsUp)) << game.output();
    for (const std::string& draft : drafts)
        EXPECT_FALSE(std::filesystem::exists(draft)) << draft;
    EXPECT_EQ(chipsIn(dataDirectory()), 1000u);
    game.signal(SIGTERM);
    expectOrderlyEnd(game);
}

TEST_F(ProgramTest, ADataDirectoryDeletedDuringARunIsMadeAgainWithAllThatTheGameKeepsThere) {
    storeChips(dataDirectory(), 1000);
    // Bought and chosen in earlier runs, and set by nothing in this one.
    std::ofstream(dataDirectory() + stored::defaultsName) << R"({"LaunchLimit": 4, "background": 3, "bg11": true})";
    // Offline, the daily reward asks no time of day, and what it would set would bring all the settings back.
    Process game = play(offscreen, {"--offline"});
    ASSERT_TRUE(game.waitForOutput(gameIsUp)) << game.output();
    // Just after it shows, the menu counts the launch and then marks the house ads of this version as seen; no setting
    // changes after that.
    const std::string defaults = dataDirectory() + stored::defaultsName;
    ASSERT_TRUE(comesTo(defaults, SOLITAIRE_VERSION R"(house_ads": false)")) << game.output();
    const std::optional<std::string> settings = stored::readRaw(defaults);
    ASSERT_THAT(settings.value_or(""), AllOf(HasSubstr(R"("LaunchLimit": 5,)"), HasSubstr(R"("bg11": true)")));
    // Gone at one moment, as the game sees it.
    const std::string gone = beside("gone");
    std::filesystem::rename(directory(), gone);
    std::filesystem::remove_all(gone);
    game.signal(SIGTERM);
    expectOrderlyEnd(game);
    EXPECT_TRUE(std::filesystem::exists(dataDirectory() + "lock"));
    // The end saved only the empty game, but the profile and the settings came back with the directory.
    EXPECT_EQ(chipsIn(dataDirectory()), 1000u);
    EXPECT_EQ(stored::readRaw(defaults), settings);
}

TEST_F(ProgramTest, ADirectoryInTheWayOfADataFileOrItsDraftIsSetAsideAtStartAndHoldsBackNoSave) {
    using namespace std::string_literals;
    for (const std::string& inTheWay :
         {"defaults.json"s, "defaults.json.tmp"s, stored::profileName + ".tmp"s, stored::savedGameName + ".tmp"s}) {
        SCOPED_TRACE(inTheWay);
        fileWriter().flush();
        std::filesystem::remove_all(directory());
        // Whoever still plays with the seasonal gift gives it back as the game starts, which saves the profile.
        PlayerRecord record = PlayerRecord::fresh();
        record.generalInfo.chip = 1000;
        record.preferenceInfo.deck = 5;
        storeScrambled(dataDirectory() + stored::profileName, playeroperations::createJsonObject(record));
        std::filesystem::create_directories(dataDirectory() + inTheWay + "/inside");

        Process game = play();
        ASSERT_TRUE(game.waitForOutput(gameIsUp)) << game.output();
        game.signal(SIGTERM);
        expectOrderlyEnd(game);
        EXPECT_TRUE(std::filesystem::exists(dataDirectory() + inTheWay + ".unreadable/inside"));
        const auto text = stored::readScrambled(dataDirectory() + stored::profileName);
        const auto saved = text ? playeroperations::parse(*text) : std::nullopt;
        EXPECT_EQ(saved ? std::optional(saved->generalInfo.chip) : std::nullopt, 1000u);
        // Settings in the way were there, and may have noted that the gift went back: a deck 5 is then kept, as one
        // that may have been bought since, and only the settings are saved.
        EXPECT_EQ(saved ? saved->preferenceInfo.deck : 0, inTheWay == stored::defaultsName ? 5 : 1);
        const std::string settings = dataDirectory() + stored::defaultsName;
        EXPECT_THAT(std::filesystem::is_regular_file(settings) ? stored::readRaw(settings) : std::nullopt,
                    testing::Optional(HasSubstr(R"("HalloweenRemoved": true)")));
        EXPECT_THAT(game.output(), testing::Not(HasSubstr("cannot write"))) << game.output();
    }
}

TEST_F(ProgramTest, ADataDirectoryThatAnotherCopyHasTakenDuringARunIsNeverWrittenInto) {
    storeChips(dataDirectory(), 1000);
    Process game = play();
    ASSERT_TRUE(game.waitForOutput(gameIsUp)) << game.output();

    // Put back from elsewhere with other files, on which another copy plays, all at one moment: the test holds the
    // other copy's lock.
    const std::string other = beside("other");
    storeChips(other + '/', 7050);
    const int otherCopy = open((other + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_EQ(flock(otherCopy, LOCK_EX), 0);
    const std::string old = beside("old");
    std::filesystem::rename(directory(), old);
    std::filesystem::rename(other, directory());

    game.signal(SIGTERM);
    // What it saved as it ended is not on disk.
    EXPECT_EQ(game.waitForExit(), savesLostStatus) << game.output();
    close(otherCopy);
    EXPECT_THAT(game.output(), HasSubstr("another copy has taken the data directory")) << game.output();
    EXPECT_EQ(chipsIn(dataDirectory()), 7050u);
    EXPECT_FALSE(std::filesystem::exists(dataDirectory() + stored::savedGameName));
    std::filesystem::remove_all(old);
}

TEST_F(ProgramTest, ADataDirectoryThatAnotherCopyTookAndLeftDuringARunIsNeverWrittenIntoAgain) {
    launchToMenu();
    const Vec2 freeCoin = findSprite("chartboost.png")->worldBox().center();
    // Apart from the files of the twin that said where to click.
    const std::string shared = dataDirectory() + "shared";
    const auto playOn = [&](const std::string& display) {
        return start({display}, {"--verbose", "--offline", "--size", "540x960", "--data-dir", shared});
    };
    storeChips(shared + '/', 1000);
    Process first = playOn(offscreen);
    ASSERT_TRUE(first.waitForOutput(gameIsUp)) << first.output();
    // Held still, so that it cannot make the directory again before the other copy does, nor write while it goes.
    first.stop();
    std::filesystem::remove_all(shared);

    // Another copy starts on the directory that has gone, as a new player would, earns a free coin and ends.
    const VirtualDisplay display("540x960");
    Process second = playOn(display.variable());
    // What the first said, too: a refusal here means that it was still running as the directory went.
    ASSERT_TRUE(second.waitForOutput(gameIsUp)) << second.output() << "\nThe first:\n" << first.output();
    display.click(static_cast<int>(std::lround(freeCoin.x)),
                  frameSize.height - static_cast<int>(std::lround(freeCoin.y)));
    ASSERT_TRUE(second.waitForOutput("play effect sounds/purchase2.mp3")) << second.output();
    second.signal(SIGTERM);
    EXPECT_EQ(second.waitForExit(), 0) << second.output();
    ASSERT_EQ(chipsIn(shared + '/'), 450u);

    // The first saves as it ends, but the directory now holds the other copy's newer saves: its own are lost.
    first.signal(SIGCONT);
    first.signal(SIGTERM);
    EXPECT_EQ(first.waitForExit(), savesLostStatus) << first.output();
    EXPECT_THAT(first.output(), HasSubstr("another copy has taken the data directory")) << first.output();
    EXPECT_EQ(chipsIn(shared + '/'), 450u);
}

TEST_F(ProgramTest, AnEndWhileTheDiskStaysFullSaysOnceAFileWhatItLostAndEndsWithAStatusThatSaysSo) {
    launchToMenu();
    const Vec2 freeCoin = findSprite("chartboost.png")->worldBox().center();
    const std::string full = dataDirectory() + "full";
    std::filesystem::create_directory(full);
    const FullDisk disk(full);
    if (!disk.isMounted())
        GTEST_SKIP() << "only root can mount a disk of the test's own";
    const std::string data = full + '/';
    storeChips(data, 1000);
    disk.fill();

    const VirtualDisplay display("540x960");
    Process game = start({display.variable()}, {"--verbose", "--offline", "--size", "540x960", "--data-dir", data});
    ASSERT_TRUE(game.waitForOutput(gameIsUp)) << game.output();
    display.click(static_cast<int>(std::lround(freeCoin.x)),
                  frameSize.height - static_cast<int>(std::lround(freeCoin.y)));
    ASSERT_TRUE(game.waitForOutput("play effect sounds/purchase2.mp3")) << game.output();
    game.signal(SIGTERM);

    EXPECT_EQ(game.waitForExit(), savesLostStatus) << game.output();
    // The chips of the free coin, the settings and the empty game all waited behind the first refused save.
    EXPECT_THAT(game.lines("lost what was last saved of "),
                testing::UnorderedElementsAre(data + stored::defaultsName + ": it could not be written",
                                              data + stored::profileName + ": it could not be written",
                                              data + stored::savedGameName + ": it could not be written"))
        << game.output();
    EXPECT_EQ(chipsIn(data), 1000u) << "the old profile is whole";
}

TEST_F(ProgramTest, OneCopyAtATimeHoldsTheDataDirectoryAndACrashFreesIt) {
    Process first = play();
    ASSERT_TRUE(first.waitForOutput(gameIsUp)) << first.output();
    expectRefusal(play(), "another");

    first.signal(SIGKILL);
    first.waitForExit();
    Process next = play();
    EXPECT_TRUE(next.waitForOutput(gameIsUp)) << next.output();
}

TEST_F(ProgramTest, StartedThroughALinkItFindsItsAssetsMakesItsDirectoryAndPrintsNothing) {
    const VirtualDisplay display("1920x1080");
    const std::string link = dataDirectory() + "link";
    std::filesystem::create_symlink(PROGRAM, link);

    Process game = start({display.variable(), "HOME=" + dataDirectory()}, {}, link);
    display.closeWindow("Solitaire");
    EXPECT_EQ(game.waitForExit(), 0);
    EXPECT_EQ(game.output(), "");
    EXPECT_TRUE(std::filesystem::is_directory(dataDirectory() + ".local/share/solitaire"));
}

TEST_F(ProgramTest, TheWindowHasTheSizeAskedForOrFitsTheDisplayAndClosingItEndsInOrder) {
    struct Case {
        std::string display;
        Words flags;
        std::string window;
    };
    for (const Case& c : {Case{"1920x1080", {}, "540x960"}, Case{"1366x768", {}, "405x720"},
                          Case{"1366x768", {"--size", "360x700"}, "360x700"}}) {
        const VirtualDisplay display(c.display);
        Process game = play(display.variable(), c.flags);
        ASSERT_TRUE(game.waitForOutput(gameIsUp)) << game.output();
        EXPECT_EQ(display.sizeOfWindow("Solitaire"), c.window);
        display.closeWindow("Solitaire");
        expectOrderlyEnd(game);
    }
}

} // namespace
} // namespace solitaire
