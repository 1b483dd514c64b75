// A new player's first steps against the real program, in a real window, with a real mouse, also where the first
// game or the profile is kept in a file that cannot be replaced. A twin of the game runs inside the test and says where
// to click; the program's log says when.

#include "core/playeroperations.h"
#include "core/rwfile.h"
#include "engine/io/Files.h"
#include "engine/scene/TextField.h"
#include "host/Process.h"
#include "host/VirtualDisplay.h"
#include "support/StoredFiles.h"
#include "support/TablePlay.h"
#include "ui/WarningView.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <thread>

namespace solitaire {
namespace {

/// While it lasts, the file reads as well as ever but cannot be replaced: a copy of it is mounted in its place, which
/// a rename cannot take away, or it is made immutable. Only root may do either, and not every file system keeps the
/// flag.
class Unreplaceable {
public:
    enum class Way { Mounted, Immutable };

    Unreplaceable(std::string path, Way way) : path_(std::move(path)), way_(way) {
        if (way_ == Way::Mounted) {
            std::filesystem::copy_file(path_, copy(), std::filesystem::copy_options::overwrite_existing);
            holds_ = mount(copy().c_str(), path_.c_str(), nullptr, MS_BIND, nullptr) == 0;
        } else {
            holds_ = setImmutable(true);
        }
    }
    Unreplaceable(const Unreplaceable&) = delete;
    Unreplaceable& operator=(const Unreplaceable&) = delete;
    ~Unreplaceable() { release(); }

    bool holds() const { return holds_; }

    void release() {
        if (!std::exchange(holds_, false))
            return;
        if (way_ == Way::Mounted) {
            umount2(path_.c_str(), MNT_DETACH);
            std::filesystem::remove(copy());
        } else {
            setImmutable(false);
        }
    }

private:
    /// Beside the data directory, where the game does not look.
    std::string copy() const { return std::filesystem::path(path_).parent_path().parent_path() / "mounted"; }

    bool setImmutable(bool immutable) const {
        const int file = open(path_.c_str(), O_RDONLY | O_CLOEXEC);
        if (file < 0)
            return false;
        int flags = 0;
        bool set = ioctl(file, FS_IOC_GETFLAGS, &flags) == 0;
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        set = set && ioctl(file, FS_IOC_SETFLAGS, &flags) == 0;
        close(file);
        return set;
    }

    std::string path_;
    Way way_;
    bool holds_ = false;
};

class FirstGameTest : public GameTest {
protected:
    Process launch() const {
        return Process(onItsOwn(
            {display_.variable(), PROGRAM, "--verbose", "--offline", "--size", size_, "--data-dir", directory_}));
    }

    /// By a real keyboard, to the window under the pointer.
    void press(std::vector<std::string> words) const { display_.xdotool(std::move(words)).waitForExit(); }

    /// Types the text by a real keyboard, a key for each code point, while the program sleeps: it reads all the keys
    /// at once when it wakes, as it would after a slow frame.
    void typeWhileAsleep(Process& game, const std::string& text) const {
        display_.keepKeysFor(text);
        game.signal(SIGSTOP);
        press({"type", "--delay", "50", text});
        game.signal(SIGCONT);
    }

    /// A point in the window, as the twin sees it.
    void click(Vec2 point) const {
        display_.click(static_cast<int>(std::lround(point.x)),
                       frameSize.height - static_cast<int>(std::lround(point.y)));
    }

    /// Clicks the first game to its last card, until that card is at rest. With `lastCard`, it stops short of that
    /// card, and says where it is to be clicked.
    void playToTheEnd(Process& game, Vec2* lastCard = nullptr) {
        const auto restsAfter = [&](int move) {
            return game.waitForOutput("move " + std::to_string(move) + ": the cards are at rest");
        };

        launchToMenu();
        ASSERT_TRUE(game.waitForOutput("screen MenuScreen")) << game.output();
        click(findSprite("btn_draw_one.png")->worldBox().center());
        tapSprite("btn_draw_one.png");
        ASSERT_TRUE(advanceTo(GAME_STATE::GS_GAME));

        const TablePlay twin(*this);
        twin.waitForDeal();
        const auto steps = twin.steps();
        for (const Place step : steps) {
            ASSERT_TRUE(restsAfter(twin.board().move())) << game.output();
            const Vec2 point = step.pile == piles::stock ? twin.geometry().stockBox().center() : twin.gripOf(step);
            if (lastCard && twin.board().move() + 1 == static_cast<int>(steps.size())) {
                *lastCard = point;
                return;
            }
            click(point);
            ASSERT_TRUE(twin.play(step));
        }
        ASSERT_TRUE(restsAfter(twin.board().move())) << game.output();
    }

    std::string stored(const std::string& name) const { return rwfile::readFileEncrypt(directory_ + '\\' + name); }

    /// The first game's win, counted and paid once, and no game left to resume.
    void expectOneWinPaid() const {
        const auto record = playeroperations::parse(stored("player.json"));
        ASSERT_TRUE(record);
        EXPECT_EQ(record->generalInfo.chip, 485u);
        EXPECT_EQ(record->singleInfo.matchPlayed, 1u);
        EXPECT_EQ(record->singleInfo.matchWon, 1u);
        EXPECT_EQ(record->singleInfo.bestMove, 121u);
        EXPECT_EQ(stored("savedGame.json"), "{}");
    }

    /// Waits for the profile on disk to hold the first game's win.
    bool winComesToDisk() const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        const auto won = [&] {
            const auto record = playeroperations::parse(stored("player.json"));
            return record && record->singleInfo.matchWon == 1;
        };
        while (!won() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return won();
    }

    const std::string directory_ = dataDirectory() + "program/";

private:
    const std::string size_ = "540x960";
    const VirtualDisplay display_{size_};
};

TEST_F(FirstGameTest, PlayedWithTheMouseItLeaves485ChipsAndAsksForNoRatingThatCannotBeGiven) {
    // Launches and wins are counted so that this win would be the one to ask for a rating, but the shipped
    // configuration names no store page.
    std::filesystem::create_directories(directory_);
    ASSERT_TRUE(replaceFile(directory_ + "defaults.json", R"({"IR_)" SOLITAIRE_VERSION R"(": false,
        "IR_NumberOfLaunch": 2, "IR_SignificantEventCount": 2})"));
    Process game = launch();
    ASSERT_NO_FATAL_FAILURE(playToTheEnd(game));
    click(visibleSize().center());
    ASSERT_TRUE(game.waitForOutput("Game Success / Draw One")) << game.output();
    ASSERT_TRUE(game.waitForOutput("no store page to rate on")) << game.output();

    game.signal(SIGTERM);
    EXPECT_EQ(game.waitForExit(), 0) << game.output();
    expectOneWinPaid();
    EXPECT_THAT(game.output(), testing::Not(testing::HasSubstr("REVIEW_EVENT")));
}

TEST_F(FirstGameTest, AWinKilledInTheWaterfallIsPaidOnce) {
    {
        Process game = launch();
        ASSERT_NO_FATAL_FAILURE(playToTheEnd(game));
        // The cards fall while the result screen waits half a minute; the kill comes once the win that they celebrate
        // is on disk, which the writer's thread reaches in its own time.
        ASSERT_TRUE(winComesToDisk()) << game.output();
        game.signal(SIGKILL);
        EXPECT_EQ(game.waitForExit(), -SIGKILL) << game.output();
    }
    for (int launch = 1; launch <= 2; ++launch) {
        SCOPED_TRACE("launch " + std::to_string(launch) + " after the kill");
        ASSERT_NO_FATAL_FAILURE(expectOneWinPaid());
        Process game = this->launch();
        ASSERT_TRUE(game.waitForOutput("screen MenuScreen")) << game.output();
        game.signal(SIGTERM);
        EXPECT_EQ(game.waitForExit(), 0) << game.output();
    }
    expectOneWinPaid();
}

TEST_F(FirstGameTest, AGameSavedWhereItOrTheProfileCannotBeReplacedWaitsForARunThatCanSaveItsWinAndIsWonOnce) {
    const std::string save = directory_ + "\\savedGame.json";
    const std::string profile = directory_ + "\\player.json";
    Vec2 lastCard;
    {
        Process game = launch();
        ASSERT_NO_FATAL_FAILURE(playToTheEnd(game, &lastCard));
        game.signal(SIGTERM);
        ASSERT_EQ(game.waitForExit(), 0) << game.output();
    }
    const auto saved = stored::readRaw(save);
    const auto entered = stored::readRaw(profile);
    ASSERT_TRUE(saved && saved->size() > 100 && entered);

    // Each run wins the game if it comes back, and ends in order. The first screen to be named is the table of a
    // resumed game, or else the menu after the splash.
    const auto run = [&] {
        Process game = launch();
        EXPECT_TRUE(game.waitForOutput("Screen\n")) << game.output();
        if (game.output().find("screen SavedGameScreen") != std::string::npos) {
            EXPECT_TRUE(game.waitForOutput("move 120: the cards are at rest")) << "all but the last of 121 moves";
            click(lastCard);
            EXPECT_TRUE(game.waitForOutput("Game Success / Draw One")) << game.output();
        }
        game.signal(SIGTERM);
        EXPECT_EQ(game.waitForExit(), 0) << game.output();
        return game.output();
    };
    struct Case {
        const char* what;
        const std::string& file;
        Unreplaceable::Way way;
        const char* notResumed;
    };
    const Case cases[] = {
        {"the saved game mounted in its place", save, Unreplaceable::Way::Mounted,
         "the saved game is not resumed: once won, it could not be cleared"},
        {"the saved game immutable", save, Unreplaceable::Way::Immutable,
         "the saved game is not resumed: once won, it could not be cleared"},
        {"the profile mounted in its place", profile, Unreplaceable::Way::Mounted,
         "its game is not resumed while the profile cannot be saved"},
    };
    int ways = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(replaceFile(save, *saved) && replaceFile(profile, *entered));
        Unreplaceable unreplaceable(c.file, c.way);
        if (!unreplaceable.holds())
            continue;
        ++ways;
        EXPECT_THAT(run(), testing::HasSubstr(c.notResumed));
        EXPECT_TRUE(stored::readRaw(save) == saved) << "the game waits on disk as it is";
        unreplaceable.release();
        EXPECT_THAT(run(), testing::HasSubstr("screen SavedGameScreen"));

        const auto record = playeroperations::parse(stored("player.json"));
        ASSERT_TRUE(record);
        EXPECT_EQ(record->generalInfo.chip, 400u + 85) << "the game is won once";
        EXPECT_EQ(record->singleInfo.matchWon, 1u);
        EXPECT_EQ(stored("savedGame.json"), "{}");
    }
    if (ways == 0)
        GTEST_SKIP() << "only root may mount a file or make it immutable";
}

TEST_F(FirstGameTest, ClicksOnAWarningThatHasBeenClickedStartNoGameBeneathIt) {
    Process game = launch();
    fakeHost.connected = false;
    launchToMenu();
    const Vec2 drawOne = findSprite("btn_draw_one.png")->worldBox().center();
    tapSprite("btn_winning_deal.png");
    const Rect panel = find<WarningView>()->worldBox();
    const Vec2 ok = findSprite("okey.png")->worldBox().center();
    ASSERT_TRUE(panel.contains(drawOne));

    ASSERT_TRUE(game.waitForOutput("screen MenuScreen")) << game.output();
    click(findSprite("btn_winning_deal.png")->worldBox().center());
    ASSERT_TRUE(game.waitForOutput("play effect sounds/click.mp3")) << game.output();
    click(panel.at(0.9f, 0.9f));
    click(drawOne);
    click(panel.at(0.5f, 1.2f));
    click(ok);
    // Twice within three seconds on the menu ends the program; on a table it would ask whether to leave the game.
    press({"key", "Escape", "Escape"});
    EXPECT_FALSE(game.waitForOutput("Game Begin")) << game.output();
    game.signal(SIGTERM);
    EXPECT_EQ(game.waitForExit(), 0) << game.output();
}

TEST_F(FirstGameTest, ANameTypedWithAFamilyEmojiIsStoredWhole) {
    Process game = launch();
    launchToMenu();
    const Vec2 profile = findSprite("user_circle.png")->worldBox().center();
    tapSprite("user_circle.png");
    ASSERT_TRUE(advanceTo(GAME_STATE::GS_PROFILE));
    const Vec2 nameField = find<TextField>()->worldBox().center();

    ASSERT_TRUE(game.waitForOutput("screen MenuScreen")) << game.output();
    click(profile);
    ASSERT_TRUE(game.waitForOutput("play effect sounds/click.mp3")) << game.output();
    click(nameField);
    press({"key", "--repeat", "6", "BackSpace"});
    const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466";
    typeWhileAsleep(game, "Robinson" + family);
    // Back to the menu, which stores the name, and out.
    press({"key", "Escape", "Escape", "Escape"});
    EXPECT_EQ(game.waitForExit(), 0) << game.output();
    const auto record = playeroperations::parse(stored("player.json"));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->generalInfo.name, "Robinson" + family);
}

TEST_F(FirstGameTest, NoGameStartsUnderAPlayingVideoAndItsChipsAreKept) {
    Process game = launch();
    launchToMenu();
    const Vec2 freeChips = findSprite("chartboost.png")->worldBox().center();
    const Vec2 drawOne = findSprite("btn_draw_one.png")->worldBox().center();

    ASSERT_TRUE(game.waitForOutput("screen MenuScreen")) << game.output();
    click(freeChips);
    ASSERT_TRUE(game.waitForOutput("ad: rewarded video")) << game.output();
    click(drawOne);
    // Twice on the menu would end the program.
    press({"key", "Escape", "Escape"});
    click(freeChips);
    ASSERT_TRUE(game.waitForOutput("play effect sounds/purchase2.mp3")) << game.output();
    game.signal(SIGTERM);
    EXPECT_EQ(game.waitForExit(), 0) << game.output();

    EXPECT_THAT(game.output(), testing::Not(testing::HasSubstr("Game Begin")));
    EXPECT_THAT(game.lines("analytics: screen "), testing::ElementsAre("MenuScreen"));
    const auto record = playeroperations::parse(stored("player.json"));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->generalInfo.chip, 450u);
}

} // namespace
} // namespace solitaire
