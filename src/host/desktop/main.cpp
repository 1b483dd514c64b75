// The desktop program.

#include "app/AppDelegate.h"
#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "host/desktop/CommandLine.h"
#include "host/desktop/DesktopHost.h"

#include <csignal>
#include <filesystem>

namespace solitaire {
namespace {

std::string assetsBesideExecutable() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).replace_filename("assets");
}

void quitInOrderOnSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, [](int) { requestQuit(); });
    // A log whose reader has gone must not end the game unsaved.
    std::signal(SIGPIPE, SIG_IGN);
}

int play(const Flags& flags) {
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
