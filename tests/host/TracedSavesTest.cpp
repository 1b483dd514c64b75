// The real program under a tracer of system calls: while the player plays, no save makes the main thread wait for
// the disk, and every save is synced before it is renamed into place, and its folder right after. A twin of the game
// runs inside the test and says where to click.

#include "core/playeroperations.h"
#include "core/rwfile.h"
#include "host/Process.h"
#include "host/VirtualDisplay.h"
#include "support/GameHarness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace solitaire {
namespace {

using TracedSavesTest = GameTest;

struct Trace {
    std::string mainThread;
    std::vector<std::string> syncsOnTheMainThread;
    int syncsElsewhere = 0;
    int savesRenamed = 0;
    /// Renames of a draft that was not synced since it was last renamed: a power cut could leave an empty file.
    std::vector<std::string> renamedUnsynced;
    /// Renames after which the thread did not sync the folder before anything else: the rename itself could be lost.
    std::vector<std::string> folderUnsynced;
};

/// What a thread has synced and renamed so far.
struct ThreadSaves {
    std::set<std::string> syncedDrafts;
    std::optional<std::string> renameToSync;
    std::string folderToSync;
};

constexpr std::array syncCalls{"fsync", "fdatasync", "sync_file_range", "syncfs", "sync"};

/// A line of `strace -f` such as "1234 fsync(5) = 0": the thread's number, and the call. Others have no call.
std::optional<std::pair<std::string, std::string>> callIn(const std::string& line) {
    std::istringstream words(line);
    std::string thread;
    std::string rest;
    if (!(words >> thread >> rest) || !std::ranges::all_of(thread, ::isdigit))
        return std::nullopt;
    const auto bracket = rest.find('(');
    if (bracket == std::string::npos || bracket == 0)
        return std::nullopt;
    return std::pair{thread, rest.substr(0, bracket)};
}

/// With `-y` a descriptor comes with its path, as in "fsync(5</data/\\player.json.tmp>)".
std::string pathOfDescriptor(const std::string& line) {
    const auto start = line.find('<');
    const auto end = line.find('>', start);
    return start == std::string::npos || end == std::string::npos ? "" : line.substr(start + 1, end - start - 1);
}

/// The quoted arguments, as strace escapes them.
std::vector<std::string> quotedIn(const std::string& line) {
    std::vector<std::string> found;
    for (auto start = line.find('"'); start != std::string::npos; start = line.find('"', start)) {
        auto end = start + 1;
        while (end < line.size() && line[end] != '"')
            end += line[end] == '\\' ? 2 : 1;
        found.push_back(line.substr(start + 1, end - start - 1));
        start = end + 1;
    }
    return found;
}

void noteSync(ThreadSaves& saves, const std::string& line, Trace& trace) {
    const std::string synced = pathOfDescriptor(line);
    if (saves.renameToSync && synced != saves.folderToSync)
        trace.folderUnsynced.push_back(*saves.renameToSync);
    saves.renameToSync.reset();
    saves.syncedDrafts.insert(synced);
}

void noteRename(ThreadSaves& saves, const std::string& line, const std::string& folder, Trace& trace) {
    const auto paths = quotedIn(line);
    if (paths.size() < 2 || !paths[0].ends_with(".tmp") || !paths[1].starts_with(folder + "/"))
        return;
    ++trace.savesRenamed;
    if (saves.syncedDrafts.erase(paths[0]) == 0)
        trace.renamedUnsynced.push_back(line);
    if (saves.renameToSync)
        trace.folderUnsynced.push_back(*saves.renameToSync);
    saves.renameToSync = line;
    saves.folderToSync = folder;
}

/// The first call is the one that starts the program, so its thread is the main thread. Saves go into `folder`.
Trace readTrace(const std::string& path, const std::string& folder) {
    Trace trace;
    std::map<std::string, ThreadSaves> threads;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        const auto call = callIn(line);
        if (!call)
            continue;
        const auto& [thread, name] = *call;
        const bool isSync = std::ranges::find(syncCalls, name) != syncCalls.end();
        if (trace.mainThread.empty())
            trace.mainThread = thread;
        else if (isSync && thread == trace.mainThread)
            trace.syncsOnTheMainThread.push_back(line);
        else if (isSync)
            ++trace.syncsElsewhere;
        if (isSync)
            noteSync(threads[thread], line, trace);
        else if (name.starts_with("rename"))
            noteRename(threads[thread], line, folder, trace);
    }
    for (const auto& [thread, saves] : threads)
        if (saves.renameToSync)
            trace.folderUnsynced.push_back(*saves.renameToSync);
    return trace;
}

TEST_F(TracedSavesTest, EverySaveIsSyncedBeforeAndAfterItsRenameAndNeverOnTheMainThread) {
    // Some containers forbid tracing altogether.
    if (Process({"strace", "-qq", "-o", "/dev/null", "true"}).waitForExit() != 0)
        GTEST_SKIP() << "strace cannot trace a program here";
    const std::string size = "540x960";
    const std::string folder = dataDirectory() + "program";
    const std::string directory = folder + "/";
    const std::string tracePath = dataDirectory() + "trace";
    const VirtualDisplay display(size);
    Process game(onItsOwn({display.variable(), "strace", "-f", "-qq", "-y", "-o", tracePath, "-e",
                           "trace=execve,fsync,fdatasync,sync_file_range,syncfs,sync,rename,renameat,renameat2",
                           PROGRAM, "--verbose", "--offline", "--size", size, "--data-dir", directory}));
    const auto click = [&](std::string_view frame) {
        const Vec2 point = findSprite(frame)->worldBox().center();
        display.click(static_cast<int>(std::lround(point.x)),
                      frameSize.height - static_cast<int>(std::lround(point.y)));
    };

    launchToMenu();
    ASSERT_TRUE(game.waitForOutput("screen MenuScreen")) << game.output();
    click("chartboost.png");
    ASSERT_TRUE(game.waitForOutput("play effect sounds/purchase2")) << game.output();
    click("btn_draw_one.png");
    ASSERT_TRUE(game.waitForOutput("screen GameScreen")) << game.output();
    // A signal would reach the tracer, not the game.
    display.closeWindow("Solitaire");
    EXPECT_EQ(game.waitForExit(), 0) << game.output();

    const auto record = playeroperations::parse(rwfile::readFileEncrypt(directory + "\\player.json"));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->generalInfo.chip, 450u);
    EXPECT_EQ(record->singleInfo.matchPlayed, 1u);

    const Trace trace = readTrace(tracePath, folder);
    ASSERT_FALSE(trace.mainThread.empty());
    EXPECT_THAT(trace.syncsOnTheMainThread, testing::IsEmpty());
    // The saves are synced all the same, only elsewhere, each before it takes the old file's place.
    EXPECT_GT(trace.syncsElsewhere, 0);
    EXPECT_GT(trace.savesRenamed, 0);
    EXPECT_THAT(trace.renamedUnsynced, testing::IsEmpty());
    EXPECT_THAT(trace.folderUnsynced, testing::IsEmpty());
}

} // namespace
} // namespace solitaire
