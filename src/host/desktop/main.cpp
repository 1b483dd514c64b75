// The desktop program.

#include "app/AppDelegate.h"
#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "host/desktop/CommandLine.h"
#include "host/desktop/DesktopHost.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <ctime>
#include <filesystem>

namespace solitaire {
namespace {

std::string assetsBesideExecutable() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).replace_filename("assets");
}

constexpr std::array quitSignals{SIGINT, SIGTERM, SIGHUP};

/// Closing a terminal sends its hangup twice within milliseconds, and whoever stops a service may say it twice as
/// well: only a signal this long after the first is one whose sender has given up waiting for the end.
constexpr std::int64_t patienceNanoseconds = 1'000'000'000;

std::int64_t nanosecondsNow() {
    // The one clock that a signal handler may read.
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * std::int64_t{1'000'000'000} + now.tv_nsec;
}

/// When the first quit signal came. Each handler sets it, if no other has, before it asks for the quit: any thread that
/// does not block the quit signals may run a handler while another thread runs one, and a handler that finds the quit
/// taken must also find its time.
std::atomic<std::int64_t> firstSignalAt = 0;
static_assert(std::atomic<std::int64_t>::is_always_lock_free, "a signal handler sets it");

/// The first asks for an orderly end. Another that comes well after it, while the game is still ending, stops it at
/// once, as whoever sends it wants: the end may be waiting for a disk that does not answer. Files are replaced whole,
/// so none is left torn, and the next run removes the draft that was being written.
void quitOnSignal(int signal) {
    const std::int64_t now = nanosecondsNow();
    std::int64_t unset = 0;
    firstSignalAt.compare_exchange_strong(unset, now);
    if (requestQuit() == Quit::Again && now - firstSignalAt >= patienceNanoseconds)
        _exit(128 + signal);
}

void quitInOrderOnSignals() {
    struct sigaction handler {};
    handler.sa_handler = quitOnSignal;
    sigemptyset(&handler.sa_mask);
    handler.sa_flags = SA_RESTART;
    sigset_t quitting;
    sigemptyset(&quitting);
    for (const int signal : quitSignals) {
        sigaction(signal, &handler, nullptr);
        sigaddset(&quitting, signal);
    }
    // A log whose reader has gone must not end the game unsaved.
    std::signal(SIGPIPE, SIG_IGN);
    // Whoever started the game may have left them blocked, and a game that never hears them cannot be ended in order.
    sigprocmask(SIG_UNBLOCK, &quitting, nullptr);
}

int play(const Flags& flags) {
    // From here on a signal ends this run, also while the game is still getting ready.
    const RunSpan run;
    setLogVerbose(flags.verbose);
    quitInOrderOnSignals();

    DesktopHost desktop(flags.network);
    setHost(desktop);
    AppDelegate game;
    return runApplication(game, {.assetDirectory = assetsBesideExecutable(),
                                 .dataDirectory = flags.dataDirectory,
                                 .device = Device::system(SOLITAIRE_VERSION),
                                 .windowSize = flags.windowSize});
}

} // namespace
} // namespace solitaire

int main(int count, char** arguments) {
    using namespace solitaire;
    const auto parsed = parseCommandLine(count, arguments);
    if (const auto* status = std::get_if<ExitStatus>(&parsed))
        return status->code;
    return play(std::get<Flags>(parsed));
}
