/*
 * Adds the app's life cycle to the engine harness: launching, leaving, returning and reinstalling,
 * followed by waits for a game state.
 */
#include "support/GameHarness.h"

#include <filesystem>

namespace solitaire {

void GameHarness::launch() {
    restartEngine();
    app_.launched();
    step(0);
}

void GameHarness::launchToMenu() {
    launch();
    EXPECT_TRUE(advanceTo(GAME_STATE::GS_MENU, 2));
}

void GameHarness::relaunch() {
    // Goes to the background first, so the app can react to being left before its engine is
    // replaced.
    enterBackground();
    launch();
}

void GameHarness::uninstall() {
    // The engine must be gone before its files are, or it could write them again. Afterwards only
    // an empty engine runs, so the test has to call launch() itself.
    stopEngine();
    for (const auto& entry : std::filesystem::directory_iterator(dataDirectory()))
        if (entry.is_regular_file())
            std::filesystem::remove(entry);
    restartEngine();
}

void GameHarness::comeBack() {
    app_.enteringForeground();
    step(0);
}

void GameHarness::stayAway(std::chrono::seconds time) {
    enterBackground();
    now += time;
    comeBack();
}

bool GameHarness::advanceTo(GAME_STATE wanted, float limitSeconds) {
    return advanceUntil([&] { return state() == wanted; }, limitSeconds);
}

void GameHarness::tapSprite(std::string_view frame) {
    if (const Sprite* sprite = findSprite(frame))
        tap(*sprite);
    else
        ADD_FAILURE() << "nothing shows " << frame;
}

void GameHarness::setChips(std::uint64_t count) {
    player().generalInfo.chip = count;
    player().save();
}

} // namespace solitaire
