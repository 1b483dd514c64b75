// The real program under a tracer of system calls: while the player plays, no save makes the main thread wait for
// the disk. A twin of the game runs inside the test and says where to click.

#include "core/playeroperations.h"
#include "core/rwfile.h"
#include "host/Process.h"
#include "host/VirtualDisplay.h"
#include "support/GameHarness.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace solitaire {
namespace {

using TracedSavesTest = GameTest;

struct Trace {
    std::string mainThread;
    std::vector<std::string> syncsOnTheMainThread;
    int syncsElsewhere = 0;
};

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

/// The first call is the one that starts the program, so its thread is the main thread. The others are syncs.
Trace readTrace(const std::string& path) {
    Trace trace;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        const auto call = callIn(line);
        if (!call)
            continue;
        const auto& [thread, name] = *call;
        if (trace.mainThread.empty())
            trace.mainThread = thread;
        else if (name == "execve") // of a helper that a library starts
            continue;
        else if (thread == trace.mainThread)
            trace.syncsOnTheMainThread.push_back(line);
        else
            ++trace.syncsElsewhere;
    }
    return trace;
}

TEST_F(TracedSavesTest, TheMainThreadNeverSyncsTheDisk) {
    // Some containers forbid tracing altogether.
    if (Process({"strace", "-qq", "-o", "/dev/null", "true"}).waitForExit() != 0)
        GTEST_SKIP() << "strace cannot trace a program here";
    const std::string size = "540x960";
    const std::string directory = dataDirectory() + "program/";
    const std::string tracePath = dataDirectory() + "trace";
    const VirtualDisplay display(size);
    Process game(onItsOwn({display.variable(), "strace", "-f", "-qq", "-o", tracePath, "-e",
                           "trace=execve,fsync,fdatasync,sync_file_range,syncfs,sync", PROGRAM, "--verbose",
                           "--offline", "--size", size, "--data-dir", directory}));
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

    const Trace trace = readTrace(tracePath);
    ASSERT_FALSE(trace.mainThread.empty());
    EXPECT_THAT(trace.syncsOnTheMainThread, testing::IsEmpty());
    // The saves are synced all the same, only elsewhere.
    EXPECT_GT(trace.syncsElsewhere, 0);
}

} // namespace
} // namespace solitaire
