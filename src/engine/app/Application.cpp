#include "engine/app/Application.h"

#include "engine/app/Director.h"
#include "engine/app/FrameLoop.h"
#include "engine/app/Window.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/base/Memory.h"
#include "engine/io/DirectoryLock.h"
#include "engine/io/FileWriter.h"
#include "engine/io/Files.h"
#include "engine/io/UserDefaults.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>

namespace engine {
namespace {

/// A quit belongs to the run that is under way. One asked for at any other time, before a run or after its end (as an
/// activity's last callbacks may), would otherwise end the next run as it starts.
enum class State { None, Going, Quitting };
std::atomic<State> state = State::None;
static_assert(std::atomic<State>::is_always_lock_free, "a signal handler changes it");

bool assetsArePresent(const std::string& directory) {
    std::error_code error;
    if (std::filesystem::is_directory(std::filesystem::path(directory) / "res", error))
        return true;
    logProblem("cannot find the assets in %s", directory.c_str());
    return false;
}

/// Rounds of writing and of work from other threads that an ending goes through before it stops waiting for a sender
/// that never stops.
constexpr int settleRounds = 100;

/// What other threads send as the game ends (a video that reports its reward as the activity goes) is done, and what it
/// saves is on disk, before the director tears down the scene and drops the queue. Doing it may send more, and other
/// threads may send more while the writer writes, so this goes round until neither has anything left, or for so many
/// rounds. What is sent after that is dropped with the queue, and what was saved is still written as the writer goes.
void settle(FrameLoop& loop) {
    runMainThreadQueue();
    loop.enterBackground();
    for (int round = 1;; ++round) {
        fileWriter().flush(FileWriter::patience);
        if (!runMainThreadQueue())
            return;
        if (round == settleRounds) {
            logProblem("the ending stops waiting for other threads after %d rounds of their work", round);
            return;
        }
    }
}

/// The saves go only where the lock is still this run's. Into a directory made again they go after this one, and the
/// game then holds all that it keeps there once more, as of one moment.
FileWriter::Admit whileLocked(DirectoryLock& lock, Application& application) {
    return [&lock, &application] {
        const DirectoryLock::Keeping keeping = lock.keep();
        if (keeping == DirectoryLock::Keeping::TakenAgain)
            postToMainThread([&application] {
                userDefaults().saveAgain();
                application.dataDirectoryMadeAgain();
            });
        return keeping != DirectoryLock::Keeping::Refused;
    };
}

} // namespace

int runApplication(Application& application, const LaunchOptions& options) {
    const RunSpan thisRun;
    keepLargeBlocksApart();
    if (!assetsArePresent(options.assetDirectory))
        return EXIT_FAILURE;
    DirectoryLock lock(options.dataDirectory);
    if (!lock.isHeld())
        return EXIT_FAILURE;
    // Those that were being written when the last run was cut short; from here on, none is this run's.
    clearDrafts(options.dataDirectory);
    const auto window = Window::open({application.windowTitle(), application.contextAttributes(), options.windowSize});
    if (!window)
        return EXIT_FAILURE;

    // Told by the writer as it goes, after all else that the run saves: it goes with the director.
    bool savesLost = false;
    {
        Director running(options, window->pixelSize(), Director::Sound::Device, whileLocked(lock, application),
                         [&savesLost] { savesLost = true; });
        if (!application.launched())
            return EXIT_FAILURE;
        if (options.afterLaunch)
            options.afterLaunch();

        FrameLoop loop(application, *window);
        while (state != State::Quitting && loop.turn()) {
        }
        settle(loop);
    }
    return savesLost ? savesLostStatus : EXIT_SUCCESS;
}

RunSpan::RunSpan() {
    State none = State::None;
    outermost_ = state.compare_exchange_strong(none, State::Going);
}

RunSpan::~RunSpan() {
    if (outermost_)
        state = State::None;
}

Quit requestQuit() {
    State going = State::Going;
    if (state.compare_exchange_strong(going, State::Quitting))
        return Quit::Taken;
    return going == State::Quitting ? Quit::Again : Quit::Stray;
}

} // namespace engine
