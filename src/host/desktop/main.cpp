// The desktop program.

#include "app/AppDelegate.h"
#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "host/desktop/CommandLine.h"
#include "host/desktop/DesktopHost.h"

#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>

namespace solitaire {
namespace {

std::string assetsBesideExecutable() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).replace_filename("assets");
}

constexpr std::array quitSignals{SIGINT, SIGTERM, SIGHUP};

/// The first asks for an orderly end. Another while the game is ending stops it at once, as whoever sends it wants: the
/// end may be waiting for a disk that does not answer. Files are replaced whole, so none is left torn.
void quitOnSignal(int signal) {
    if (requestQuit() == Quit::Again)
        _exit(128 + signal);
}

void quitInOrderOnSignals() {
    sigset_t quits;
    sigemptyset(&quits);
    for (const int signal : quitSignals) {
        std::signal(signal, quitOnSignal);
        sigaddset(&quits, signal);
    }
    // A log whose reader has gone must not end the game unsaved.
    std::signal(SIGPIPE, SIG_IGN);
    // Whoever started the game may have left them blocked, and a game that never hears them cannot be ended in order.
    sigprocmask(SIG_UNBLOCK, &quits, nullptr);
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
