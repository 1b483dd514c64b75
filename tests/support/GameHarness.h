// Runs the whole game for a test, on the engine harness.
#pragma once

#include "app/AppDelegate.h"
#include "app/ParallaxScene.h"
#include "core/Player.h"
#include "support/EngineHarness.h"

namespace solitaire {

class GameHarness : public EngineHarness {
public:
    using EngineHarness::EngineHarness;

    /// Starts the game as a new process would; one that is running is killed without warning. What a test has saved
    /// or put into the user defaults beforehand is what the game finds.
    void launch();
    /// Launches and waits for the splash screen to give way.
    void launchToMenu();
    /// Ends the game in good order and launches it again.
    void relaunch();
    /// Kills the game and deletes the files that it has stored.
    void uninstall();

    /// For a test that drives the app through the engine's own frame loop.
    AppDelegate& application() { return app_; }
    void enterBackground() { app_.enteredBackground(); }
    void comeBack();
    /// To the background and back.
    void stayAway(std::chrono::seconds time);

    ParallaxScene& root() const { return dynamic_cast<ParallaxScene&>(scene()); }
    GAME_STATE state() const { return root().gameState(); }
    /// Null when another screen is showing.
    template <class Screen>
    Screen* screen() const {
        return dynamic_cast<Screen*>(root().currentScreen());
    }
    bool advanceTo(GAME_STATE wanted, float limitSeconds = 60);

    /// Taps the frontmost picture or button that shows the frame; the test fails if there is none.
    void tapSprite(std::string_view frame);

    static Player& player() { return Player::getInstance(); }
    static std::uint64_t chips() { return player().generalInfo.chip; }
    static void setChips(std::uint64_t count);

private:
    AppDelegate app_;
};

class GameTest : public testing::Test, public GameHarness {};

} // namespace solitaire
