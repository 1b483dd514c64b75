#include "fuzzer.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <string>

namespace solitaire {
namespace {

/// A finding ends the fuzzer at once, by an abort, a sanitizer or a signal, and no destructor then removes the game's
/// data directory. So a process of its own waits for the fuzzer's end, however it comes, and removes it then. Made
/// before the game starts its threads, so that the child may allocate.
std::string dataDirectoryRemovedAtTheEnd() {
    std::string directory = makeTemporaryDirectory();
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0)
        std::abort();
    const pid_t remover = fork();
    if (remover < 0)
        std::abort();
    if (remover == 0) {
        close(ends[1]);
        // The read ends once nobody can write: the fuzzer, the one holder of the other end, has gone.
        char byte = 0;
        while (read(ends[0], &byte, 1) > 0 || errno == EINTR) {
        }
        std::error_code ignored;
        std::filesystem::remove_all(directory, ignored);
        _exit(0);
    }
    close(ends[0]);
    // The other end stays open, unused, for as long as the fuzzer runs.
    return directory;
}

/// Set before the first input.
std::string& theGamesDirectory() {
    static std::string directory;
    return directory;
}

struct LaunchedGame : GameHarness {
    LaunchedGame() : GameHarness(DataDirectory{theGamesDirectory()}) { launchToMenu(); }
};

} // namespace

void hurry(GameHarness& game, float seconds) {
    constexpr float longestFrame = 0.25f;
    for (; seconds > 0; seconds -= longestFrame)
        game.step(longestFrame);
}

} // namespace solitaire

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    solitaire::theGamesDirectory() = solitaire::dataDirectoryRemovedAtTheEnd();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static solitaire::LaunchedGame game;
    game.fakeHost = {};
    game.openedUrls.clear();
    game.clearLog();
    engine::seedRandom(1);

    solitaire::tryInput(game, {reinterpret_cast<const char*>(data), size});
    // What waits for the disk lives on the writer's thread. After a relaunch that thread may be too new for the leak
    // check to look at its stack, which would then take what it holds for a leak.
    engine::fileWriter().flush();
    if (testing::Test::HasFailure())
        std::abort();
    return 0;
}
