// Holds the whole game against its targets at 540 x 960 and at a tall phone's 1080 x 2340, each beside a bare window of
// that size measured in the same run.

#include "engine/render/Renderer.h"
#include "host/Process.h"
#include "measure.h"
#include "support/TablePlay.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cstdio>

namespace solitaire {
namespace {

using measure::median;
using measure::milliseconds;

constexpr int framesSampled = 121;
constexpr int launchesSampled = 9;
constexpr int tapsSampled = 21;
constexpr int savesSampled = 100;
constexpr int pictureBackground = 12;
/// Each ends on the same background, twice and then sixteen times through all of them.
constexpr int earlyGames = 26;
constexpr int lateGames = 208;

/// The frames of a small window may cost up to twice the bare window's; a phone's pixels must cost no more than it.
struct Screen {
    PixelSize size;
    double frameLimit;
};

constexpr std::array screens{Screen{{540, 960}, 2}, Screen{{1080, 2340}, 1}};

std::string sizeName(PixelSize size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

struct Bare {
    double launch;
    double frame;
    double peak;
};

void report(const std::string& what, double measured, double limit, const char* unit) {
    std::printf("%-58s %8.2f %-5s target %7.2f  %s\n", what.c_str(), measured, unit, limit,
                measured <= limit ? "ok" : "MISS");
}

double launchTime(const std::vector<std::string>& command) {
    return median(launchesSampled, [&] {
        std::optional<Process> process;
        return milliseconds([&] { process.emplace(command).waitForOutput("first frame shown"); });
    });
}

Bare measureBareWindow(PixelSize size) {
    const std::vector<std::string> command{BARE_WINDOW, sizeName(size)};
    const auto figure = [&command](std::string_view name) {
        return median(3, [&command, name] {
            Process window(command);
            window.waitForExit();
            return std::stod(window.lines(name).at(0));
        });
    };
    const Bare bare{launchTime(command), figure("frame: "), figure("peak: ")};
    std::printf("\nat %d x %d, the bare window: %.2f ms a frame, %.0f ms to its first frame, %.0f MB\n\n", size.width,
                size.height, bare.frame, bare.launch, bare.peak);
    return bare;
}

class Bench : public GameHarness {
public:
    /// The data lives on the disk of the build, as a player's does: a temporary folder may be kept in memory.
    Bench(const Screen& screen, const Bare& bare)
        : GameHarness(BENCH_DATA_PARENT), frameLimit_(screen.frameLimit), bare_(bare) {
        frameSize = screen.size;
    }

    void measureLaunch() {
        report("launch to first frame",
               launchTime({PROGRAM, "--verbose", "--size", sizeName(frameSize), "--data-dir", dataDirectory()}),
               2 * bare_.launch, "ms");
    }

    void measureFrames() {
        launchToMenu();
        advance(10);
        reportFrames("menu in the rain");
        for (const int background : {0, pictureBackground}) {
            const std::string where = background == 0 ? "" : " on a picture";
            player().preferenceInfo.background = background;
            dealFirstGame();
            advance(2);
            reportFrames("table" + where);
            win();
            // By then all four fountains are pouring.
            advance(18);
            reportFrames("waterfall" + where);
        }
    }

    void measureTaps() {
        for (const int background : {0, pictureBackground}) {
            player().preferenceInfo.background = background;
            reportTap(background == 0 ? "table" : "table on a picture", "btn_draw_three.png");
        }
        reportTap("options", "settings.png");
        reportTap("store", "market.png");
        reportTap("profile", "user_circle.png");
    }

    void measureSaves() {
        const auto time = measure::spread(savesSampled, [] {
            ++player().generalInfo.chip;
            return milliseconds([] { player().save(); });
        });
        report("a save of the profile, on the main thread: median", time.median, 1, "ms");
        report("a save of the profile, on the main thread: worst", time.worst, 1, "ms");
    }

    /// The resident size swings by a picture's pixels from one moment to the next, as the allocator keeps the memory
    /// of a table just left or gives it back. What the game holds is the memory in use, here after a game on the same
    /// picture each time.
    void measureMemory() {
        int played = 0;
        const auto inUseAfter = [&](int count) {
            for (const int last = played + count; played < last; ++played)
                playOneGame(played);
            return measure::inUseMegabytes();
        };
        const double early = inUseAfter(earlyGames);
        const double late = inUseAfter(lateGames);
        report("peak memory above the bare window", measure::peakMegabytes() - bare_.peak, 60, "MB");
        report("growth in use over " + std::to_string(lateGames) + " further games", late - early, 2, "MB");
    }

private:
    void finishFrame() {
        step();
        draw();
        glFinish();
    }

    void reportFrames(const std::string& scene) {
        finishFrame();
        std::size_t drawCalls = 0;
        const double whole = median(framesSampled, [this] { return milliseconds([this] { finishFrame(); }); });
        const double own = median(framesSampled, [&] {
            drawCalls = std::max(drawCalls, director().renderer().drawCalls());
            return milliseconds([this] {
                step();
                director().renderer().record(&root());
            });
        });
        report(scene + ": a frame", whole, frameLimit_ * bare_.frame, "ms");
        report(scene + ": update and batching", own, 0.5, "ms");
        report(scene + ": draw calls", static_cast<double>(drawCalls), 30, "");
    }

    void reportTap(const std::string& screen, std::string_view button) {
        const auto time = measure::spread(tapsSampled, [&] {
            root().showMenu(MenuMode::Plain);
            finishFrame();
            press(findSprite(button)->worldBox().center());
            return milliseconds([this] { release(); });
        });
        report("from a tap to the " + screen + " being built: median", time.median, 16, "ms");
        report("from a tap to the " + screen + " being built: worst", time.worst, 16, "ms");
    }

    void dealFirstGame() { root().showTable(GameType::DrawOne, firstGameOrder(), {}); }

    void win() {
        const TablePlay play(*this);
        for (const Place move : play.steps()) {
            playStep(play.board(), move);
            step(0.1f);
        }
    }

    /// From the menu to the result screen, through every background.
    void playOneGame(int number) {
        player().preferenceInfo.background = number % 13;
        root().showMenu(MenuMode::Plain);
        finishFrame();
        root().showOptions();
        finishFrame();
        dealFirstGame();
        win();
        advance(1);
        finishFrame();
        tap({270, 480});
        finishFrame();
        fakeHost = {};
        clearLog();
    }

    double frameLimit_;
    Bare bare_;
};

} // namespace
} // namespace solitaire

int main() {
    // Every window of the run draws into memory, so no display or compositor has a say.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    for (const solitaire::Screen& screen : solitaire::screens) {
        solitaire::Bench bench(screen, solitaire::measureBareWindow(screen.size));
        bench.measureLaunch();
        bench.measureFrames();
        // What the screen's size does not change is measured once.
        if (&screen == &solitaire::screens.front()) {
            bench.measureTaps();
            bench.measureSaves();
            bench.measureMemory();
        }
    }
}
