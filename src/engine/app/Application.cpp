#include "engine/app/Application.h"

#include "engine/app/Director.h"
#include "engine/app/FrameLoop.h"
#include "engine/app/Window.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/base/Memory.h"
#include "engine/io/DirectoryLock.h"
#include "engine/io/FileWriter.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>

namespace engine {
namespace {

/// A quit belongs to the game that is running or starting. One asked for at any other time, before a game or after
/// its end (as an activity's last callbacks may), would otherwise end the next game as it starts.
enum class Run { None, Going, Quitting };
std::atomic<Run> run = Run::None;
static_assert(std::atomic<Run>::is_always_lock_free, "a signal handler changes it");

/// From the start of `runApplication` to its return, however it returns.
class Running {
public:
    Running() { run = Run::Going; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
    ~Running() { run = Run::None; }
};

bool assetsArePresent(const std::string& directory) {
    std::error_code error;
    if (std::filesystem::is_directory(std::filesystem::path(directory) / "res", error))
        return true;
    logProblem("cannot find the assets in %s", directory.c_str());
    return false;
}

/// What other threads send as the game ends (a video that reports its reward as the activity goes) is done, and what it
/// saves is on disk, before the director tears down the scene and drops the queue. Doing it may send more, and other
/// threads may send more while the writer writes, so this goes round until neither has anything left.
void settle(FrameLoop& loop) {
    runMainThreadQueue();
    loop.enterBackground();
    do
        fileWriter().flush();
    while (runMainThreadQueue());
}

} // namespace

int runApplication(Application& application, const LaunchOptions& options) {
    const Running thisGame;
    keepLargeBlocksApart();
    if (!assetsArePresent(options.assetDirectory))
        return EXIT_FAILURE;
    const DirectoryLock lock(options.dataDirectory);
    if (!lock.isHeld())
        return EXIT_FAILURE;
    const auto window = Window::open({application.windowTitle(), application.contextAttributes(), options.windowSize});
    if (!window)
        return EXIT_FAILURE;

    Director running(options, window->pixelSize(), Director::Sound::Device);
    if (!application.launched())
        return EXIT_FAILURE;

    FrameLoop loop(application, *window);
    while (run != Run::Quitting && loop.turn()) {
    }
    settle(loop);
    return EXIT_SUCCESS;
}

void requestQuit() {
    Run going = Run::Going;
    run.compare_exchange_strong(going, Run::Quitting);
}

} // namespace engine
