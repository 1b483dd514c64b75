// A whole run of `runApplication` in an offscreen window, and the quits that end it or do not.

#include "engine/app/Application.h"
#include "engine/app/Scheduler.h"
#include "support/EngineHarness.h"
#include "support/ScopedVariable.h"

namespace solitaire {
namespace {

/// Ends itself after a few frames, unless a quit ends it first.
class ShortGame final : public Application {
public:
    static constexpr int framesToPlay = 3;

    int frames = 0;
    std::string heard;

private:
    std::string windowTitle() const override { return "Short game"; }
    ContextAttributes contextAttributes() const override { return {}; }

    bool launched() override {
        heard += "launched ";
        director().runScene(std::make_shared<Scene>());
        frames_ = scheduler().everyFrame([this](float) {
            if (++frames == framesToPlay)
                director().end();
        });
        return true;
    }

    void enteredBackground() override {
        heard += "background ";
        frames_.reset();
    }

    void enteringForeground() override {}

    Scheduler::Subscription frames_;
};

class RunTest : public EngineTest {
protected:
    /// The run makes a director of its own.
    RunTest() { stopEngine(); }

    int run(Application& game) const {
        return runApplication(game, {.assetDirectory = assetDirectory,
                                     .dataDirectory = dataDirectory(),
                                     .device = {},
                                     .windowSize = PixelSize{54, 96}});
    }

private:
    ScopedVariable video{"SDL_VIDEODRIVER", "offscreen"};
    ScopedVariable sound{"SDL_AUDIODRIVER", "dummy"};
};

TEST_F(RunTest, AQuitCountsFromTheMomentTheRunIsEnteredAndOnlyThen) {
    EXPECT_EQ(requestQuit(), Quit::Stray);

    ShortGame quitEarly;
    {
        // As a host does while it gets ready to call `runApplication`.
        const RunSpan entered;
        EXPECT_EQ(requestQuit(), Quit::Taken);
        EXPECT_EQ(run(quitEarly), EXIT_SUCCESS);
        // What is left of the host's entry is still part of the ending.
        EXPECT_EQ(requestQuit(), Quit::Again);
    }
    EXPECT_EQ(quitEarly.frames, 0);
    EXPECT_EQ(quitEarly.heard, "launched background ");

    // Once the run is over, a quit is stray again and does not end the next run.
    EXPECT_EQ(requestQuit(), Quit::Stray);
    ShortGame next;
    EXPECT_EQ(run(next), EXIT_SUCCESS);
    EXPECT_EQ(next.frames, ShortGame::framesToPlay);
    EXPECT_EQ(next.heard, "launched background ");
}

} // namespace
} // namespace solitaire
