#include "fuzzer.h"

namespace solitaire {
namespace {

struct LaunchedGame : GameHarness {
    LaunchedGame() { launchToMenu(); }
};

} // namespace

void hurry(GameHarness& game, float seconds) {
    constexpr float longestFrame = 0.25f;
    for (; seconds > 0; seconds -= longestFrame)
        game.step(longestFrame);
}

} // namespace solitaire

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
