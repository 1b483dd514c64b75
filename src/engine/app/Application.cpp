#include "engine/app/Application.h"

#include "engine/app/Director.h"
#include "engine/app/FrameLoop.h"
#include "engine/app/Window.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/base/Memory.h"
#include "engine/io/DirectoryLock.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>

namespace engine {
namespace {

std::atomic<bool> quitRequested = false;
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler sets it");

bool assetsArePresent(const std::string& directory) {
    std::error_code error;
    if (std::filesystem::is_directory(std::filesystem::path(directory) / "res", error))
        return true;
    logProblem("cannot find the assets in %s", directory.c_str());
    return false;
}

} // namespace

int runApplication(Application& application, const LaunchOptions& options) {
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
    while (!quitRequested.exchange(false) && loop.turn()) {
    }
    // What has arrived meanwhile may be a reward.
    runMainThreadQueue();
    loop.enterBackground();
    return EXIT_SUCCESS;
}

void requestQuit() {
    quitRequested = true;
}

} // namespace engine
