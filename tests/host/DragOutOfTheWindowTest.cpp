// A card dragged out of the real window by a real mouse, on a screen larger than the window. The window system can
// lose the release on the way: the pointer grab ends when the pointer comes back in just after the press, when the
// window loses the focus, or when it is hidden, and the release then goes to the screen behind. The card must still
// come to rest in its pile, and the next click must still be a click. A twin of the game runs inside the test and says
// where to click; the program's log says what came of it.

#include "host/Process.h"
#include "host/VirtualDisplay.h"
#include "support/TablePlay.h"

#include <array>
#include <cmath>
#include <csignal>

namespace solitaire {
namespace {

/// How the pointer leaves the window during the drag.
enum class Escape { OutAndBackIn, FocusToTheScreen, WindowHidden };

constexpr std::array escapeNames{"OutAndBackIn", "FocusToTheScreen", "WindowHidden"};

struct Case {
    PixelSize size;
    Escape escape;
};

std::string nameOf(const Case& c) {
    return std::to_string(c.size.width) + "x" + std::to_string(c.size.height) +
           escapeNames.at(static_cast<std::size_t>(c.escape));
}

void PrintTo(const Case& c, std::ostream* out) {
    *out << nameOf(c);
}

/// Room around the window, so that the pointer can leave it.
constexpr int margin = 200;
/// Between the moves of a drag, as a hand moves.
constexpr const char* betweenMoves = "0.05";

class DragOutOfTheWindowTest : public testing::TestWithParam<Case>, public GameHarness {
protected:
    DragOutOfTheWindowTest() { frameSize = GetParam().size; }

    Process launch() const {
        return Process(onItsOwn({display_.variable(), PROGRAM, "--verbose", "--offline", "--size", sizeText(frameSize),
                                 "--data-dir", dataDirectory() + "program/"}));
    }

    static std::string sizeText(PixelSize size) {
        return std::to_string(size.width) + "x" + std::to_string(size.height);
    }

    /// A point of the twin's scene in pixels from the window's top-left corner, as xdotool's `--window` takes it.
    std::pair<std::string, std::string> inWindow(Vec2 point) const {
        const float scale = static_cast<float>(frameSize.width) / visibleSize().width;
        return {std::to_string(std::lround(point.x * scale)),
                std::to_string(frameSize.height - std::lround(point.y * scale))};
    }

    void click(Vec2 point) const {
        const auto [x, y] = inWindow(point);
        display_.xdotool("Solitaire", {"mousemove", "--window", "{window}", x, y, "sleep", "0.3", "click", "1"});
    }

    /// Presses on the point, drags the pointer out over the window's top edge and lets go there, and comes back in;
    /// or lets go while the window is hidden, as when it is minimised, and shows it again.
    void dragOut(Vec2 point) const {
        const auto [x, y] = inWindow(point);
        const std::string& column = x;
        const auto to = [&](const std::string& height) {
            return std::vector<std::string>{"mousemove", "--window", "{window}", column, height};
        };
        std::vector<std::string> chain;
        const auto add = [&](const std::vector<std::string>& words) {
            chain.insert(chain.end(), words.begin(), words.end());
        };
        const auto wait = [&] { add(std::vector<std::string>{"sleep", betweenMoves}); };
        add(to(y));
        add(std::vector<std::string>{"sleep", "0.3", "mousedown", "1"});
        if (GetParam().escape == Escape::WindowHidden) {
            for (const int rise : {40, 80}) {
                add(to(std::to_string(std::stoi(y) - rise)));
                wait();
            }
            add(std::vector<std::string>{"windowunmap", "{window}", "sleep", "0.5", "mouseup", "1", "sleep", "0.5",
                                         "windowmap", "{window}", "sleep", "0.5"});
            add(to(std::to_string(frameSize.height / 2)));
            display_.xdotool("Solitaire", std::move(chain));
            return;
        }
        if (GetParam().escape == Escape::OutAndBackIn) {
            // Out and in again within a millisecond of the press.
            add(to("-20"));
            add(to("60"));
        } else {
            add(to(std::to_string(std::stoi(y) - 40)));
            wait();
            add(std::vector<std::string>{"windowfocus", "{root}"});
        }
        for (const char* height : {"40", "20", "0", "-20"}) {
            wait();
            add(to(height));
        }
        wait();
        add(std::vector<std::string>{"mouseup", "1", "sleep", "0.5"});
        add(to(std::to_string(frameSize.height / 2)));
        display_.xdotool("Solitaire", std::move(chain));
    }

private:
    const VirtualDisplay display_{sizeText({GetParam().size.width + margin, GetParam().size.height + margin})};
};

TEST_P(DragOutOfTheWindowTest, TheCardComesBackToItsPileAndTheNextClickIsAClick) {
    Process game = launch();
    launchToMenu();
    ASSERT_TRUE(game.waitForOutput("screen MenuScreen")) << game.output();
    click(findSprite("btn_draw_one.png")->worldBox().center());
    tapSprite("btn_draw_one.png");
    ASSERT_TRUE(advanceTo(GAME_STATE::GS_GAME));
    const TablePlay twin(*this);
    twin.waitForDeal();
    const auto topOf = [&](std::size_t pile) { return Place{pile, twin.board().lines()[pile].size() - 1}; };
    // The first deal's five of spades fits nowhere; its ace of spades goes to a fountain.
    const Vec2 five = twin.gripOf(topOf(7));
    const Vec2 ace = twin.gripOf(topOf(6));
    ASSERT_TRUE(game.waitForOutput("move 0: the cards are at rest")) << game.output();

    // Thrice: the later drags begin while the window system's events still hold the button down. The program stands
    // still through the second, as a loaded machine may hold it, and reads the whole drag at once afterwards.
    for (int drag = 1; drag <= 3; ++drag) {
        SCOPED_TRACE("drag " + std::to_string(drag));
        const bool late = drag == 2;
        if (late)
            game.stop();
        dragOut(five);
        if (late)
            game.signal(SIGCONT);
        // Dropped outside, or cancelled when its release was lost: either way it goes home.
        ASSERT_TRUE(game.waitForOutput("move 0: the cards are at rest", 1 + drag)) << game.output();
    }
    click(ace);
    ASSERT_TRUE(game.waitForOutput("move 1: the cards are at rest")) << game.output();
    game.signal(SIGTERM);
    EXPECT_EQ(game.waitForExit(), 0) << game.output();
    // Otherwise the window system sent every release where it belongs, and this run proved nothing.
    if (game.output().find("the button's release was lost") == std::string::npos)
        GTEST_SKIP() << "the window system lost no release this time";
}

INSTANTIATE_TEST_SUITE_P(
    , DragOutOfTheWindowTest,
    testing::Values(Case{{540, 960}, Escape::OutAndBackIn}, Case{{540, 960}, Escape::FocusToTheScreen},
                    Case{{540, 960}, Escape::WindowHidden}, Case{{1080, 2340}, Escape::OutAndBackIn},
                    Case{{1080, 2340}, Escape::FocusToTheScreen}, Case{{1080, 2340}, Escape::WindowHidden}),
    [](const auto& test) { return nameOf(test.param); });

} // namespace
} // namespace solitaire
