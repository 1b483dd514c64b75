/*
 * Checks that a classic game left unfinished survives the end of the app and is paid exactly once.
 * The tests share a cycle: a table is opened and partly played, enterBackground() puts the game
 * into savedGame.json, and a fresh engine either resumes it in GS_SAVED_GAME or goes on to
 * GS_SPLASH. Some tests swap fileReplacer so that writes fail, or put damaged text or a directory
 * where the save belongs. Balances start at 400 chips, so 485 after a Draw One win means one
 * payment and 570 would mean two.
 */
#include "table/SavedGame.h"

#include "engine/io/FileWriter.h"
#include "support/ReadFailures.h"
#include "support/StoredFiles.h"
#include "table/TableFixture.h"

#include <atomic>
#include <filesystem>

namespace solitaire {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::StartsWith;

struct SavedGameTest : TableTest {
    /// A fresh player with 400 chips leaves a game that only needs its auto-complete, which pays 85 once won.
    void leaveANearlyWonGame() {
        // Each call starts from nothing, so a loop can use it again without chips or wins left
        // from the round before. The game is saved by enterBackground(), which must come before
        // stopEngine(). Afterwards no engine runs, and the caller may change files or the
        // replacer.
        uninstall();
        launchToMenu();
        setChips(400);
        openTable();
        play.playUntilAutoComplete();
        enterBackground();
        stopEngine();
    }

    // Needs a resumed game whose auto-complete button is on show. Half a second is enough for the
    // cards to go home; the tap on the felt then cuts the celebration short and brings the result.
    void winTheResumedGame() {
        tapSprite("bttn_auto_complete.png");
        advance(0.5f);
        tap(emptyFelt);
    }
};

TEST_F(SavedGameTest, AGameClosedMidwayComesBackTheSameAndCanBeUndoneToItsDeal) {
    startFromMenu("btn_draw_one.png");
    const auto dealt = pileIds();
    play.playFromDeal(80);
    // A lambda rather than stored values, because relaunch() makes a new board: the second call
    // reads that one through the fixture.
    const auto figures = [&] { return std::tuple(pileIds(), board().score(), board().move(), board().time()); };
    const auto closed = figures();
    const auto texts = shownTexts();

    relaunch();
    ASSERT_EQ(state(), GAME_STATE::GS_SAVED_GAME);
    EXPECT_THAT(savedText(), StartsWith("{\n    \"gameType\": 0,\n    \"cardManager\": {"));
    EXPECT_THAT(fakeHost.screens, Contains("SavedGameScreen"));
    EXPECT_EQ(figures(), closed);
    // What is shown now must all have been shown before closing, but not the other way round. A
    // text that only the resumed table shows, such as a floating score, fails here.
    EXPECT_THAT(texts, IsSupersetOf(shownTexts())) << "and no score difference floats";
    // The start from the menu counted the game once; resuming it must not count it again.
    EXPECT_EQ(player().singleInfo.matchPlayed, 1u);
    play.settle();
    play.expectCardsAtRest();

    // One undo for each of the 80 steps played, which the saved history must therefore still hold.
    // The loop stops at the first failure, so one bad step is not reported up to 80 times.
    for (int undo = 0; undo < 80 && !HasFailure(); ++undo) {
        tapSprite("btn_undo.png");
        play.settle();
        play.expectCardsAtRest();
    }
    // Closed cards have negative ids, so this also proves that the undos turned cards face down
    // again.
    EXPECT_EQ(pileIds(), dealt);
}

TEST_F(SavedGameTest, AResumedGameOffersAutoCompleteAndIsJudgedAsAWhole) {
    openTable();
    play.playUntilAutoComplete();
    // Read before the relaunch: the best time must include the seconds played before the app
    // closed, just as the 121 moves include those made before it.
    const int seconds = board().time();
    relaunch();
    winTheResumedGame();
    EXPECT_EQ(player().singleInfo.bestMove, 121u);
    EXPECT_EQ(player().singleInfo.bestTime, static_cast<unsigned>(seconds));
}

TEST_F(SavedGameTest, AGameThatIsWonOrGivenUpNeverComesBackHoweverTheAppEnds) {
    // Each ending acts on a resumed game, and launch() follows it with no enterBackground()
    // between. The save must thus be gone through the ending itself and not through a tidy exit.
    // The comma operator keeps the touches in their order.
    const std::vector<std::function<void()>> endings{
        [&] { play.playFromDeal(); },
        [&] { pressBack(), tapSprite("okey.png"); },
        [&] { tapSprite("btn_replay.png"), tapSprite("btn_p_new_game.png"); },
        [&] { tapSprite("btn_inGameSettings.png"), pressBack(); },
    };
    for (const auto& end : endings) {
        openTable();
        enterBackground();
        launch();
        ASSERT_EQ(state(), GAME_STATE::GS_SAVED_GAME);
        play.settle();
        end();
        launch();
        EXPECT_EQ(state(), GAME_STATE::GS_SPLASH);
    }
}

TEST_F(SavedGameTest, AGameIsPaidOnceAsItEndsHoweverTheAppEndsAfterIt) {
    // What one game should leave behind: wins is the stored number of games won for its type,
    // reward the chips added to the 400 of a fresh player.
    struct Case {
        GameType type;
        int target;
        unsigned wins, reward;
    };
    // The last ending has to reach the result of each type: 35 seconds outlast the waterfall of a
    // classic game, while a winning deal's carousel goes on until the tap.
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"killed as the win is celebrated", [&] { advance(2); }},
        {"gone away as the win is celebrated", [&] { stayAway(std::chrono::seconds(1)); }},
        {"killed on the result screen", [&] { advance(35), tap(emptyFelt), advance(2); }},
    };
    // A target of 9999 is out of reach, so that winning deal is lost and pays nothing. With a
    // target of 85 the same play wins 110, which leaves 510 chips.
    for (const Case& c : {Case{GameType::DrawOne, 0, 1, 85}, Case{GameType::WinningDeal, 9999, 0, 0},
                          Case{GameType::WinningDeal, 85, 1, 110}}) {
        for (const auto& [ending, end] : endings) {
            SCOPED_TRACE(testing::Message() << modeLabel(c.type) << ", target " << c.target << ", " << ending);
            uninstall();
            launchToMenu();
            openTable(c.type, {{"score", std::to_string(c.target)}});
            play.waitForDeal();
            stayAway(std::chrono::seconds(1)); // A classic game is saved as it was dealt.
            play.play(play.steps());
            end();
            // The first launch shows a payment that was lost, the second one that is repeated at
            // every start.
            for (int launches = 0; launches < 2; ++launches) {
                launch();
                EXPECT_EQ(state(), GAME_STATE::GS_SPLASH);
                EXPECT_EQ(chips(), 400 + c.reward);
                EXPECT_EQ(player().statsFor(c.type).matchWon, c.wins);
            }
        }
    }
}

// Each cause is begun and ended while no engine runs. While it lasts, two launches must leave the
// saved game's bytes as they were, whatever the player does. Once it is over, the game can be won,
// and a further launch finds nothing more to win.
TEST_F(SavedGameTest, NoGameIsResumedWhileItsWinOrItsClearingCannotBeSavedAndItIsWonOnceAfter) {
    namespace fs = std::filesystem;
    const std::string profile = dataDirectory() + "\\player.json";
    const std::string save = dataDirectory() + "\\savedGame.json";
    // A directory in the saved game's draft's place cannot be moved, as a mount point cannot; a file mounted in the
    // place of either file reads as well as any, and cannot be renamed over.
    // The writer of the last engine may still use it after the test.
    const auto refusesItsPlace = std::make_shared<std::atomic<bool>>();
    const auto refusing = std::make_shared<std::string>();
    // The lambda takes a copy of the path and shares ownership of the flag and the name. A
    // reference to a local would dangle if the writer called it after the test. Paths are compared
    // as plain text, so they have to be spelled just as the writer spells them, backslash
    // included.
    fileReplacer = [save, refusesItsPlace, refusing](const std::string& path, std::string_view content) {
        // Looked up on each call, so removing the directory is enough to end this cause.
        if (path == save && fs::is_directory(save + ".tmp"))
            return Replaced{.outcome = Replaced::Outcome::Blocked, .problem = "File exists"};
        // The flag comes first: the string is not atomic, and it is read only after a cause has
        // filled it in and raised the flag.
        if (*refusesItsPlace && path == *refusing)
            return Replaced{.outcome = Replaced::Outcome::Blocked, .problem = "Device or resource busy"};
        return replaceFile(path, content);
    };
    // Only while no engine runs, and so no writer.
    const auto refuseInPlaceOf = [&](const std::string& path) {
        *refusing = path;
        *refusesItsPlace = true;
    };
    struct Cause {
        const char* what;
        std::function<void()> begin, end;
    };
    const Cause causes[] = {
        {"a read of the profile that fails, as on a fault of the disk", [&] { readsFail(profile); },
         [&] { readsPassAgain(profile); }},
        {"a directory in the saved game's draft's place", [&] { fs::create_directory(save + ".tmp"); },
         [&] { fs::remove(save + ".tmp"); }},
        {"a file in the saved game's own place that refuses to be replaced", [&] { refuseInPlaceOf(save); },
         [&] { *refusesItsPlace = false; }},
        {"a file in the profile's own place that refuses to be replaced", [&] { refuseInPlaceOf(profile); },
         [&] { *refusesItsPlace = false; }},
    };
    // The player finishes whatever game comes back, and leaves.
    const auto launchAndWin = [&] {
        launch();
        // Both outcomes are allowed here, since a launch during a cause may bring no game back.
        // What counts is the file afterwards.
        if (state() == GAME_STATE::GS_SAVED_GAME)
            winTheResumedGame();
        enterBackground();
        stopEngine();
    };
    for (const Cause& cause : causes) {
        SCOPED_TRACE(cause.what);
        leaveANearlyWonGame();
        // The raw bytes are the yardstick for the launches below. They are compared inside
        // EXPECT_TRUE so that a failure does not print two whole saves.
        const auto game = stored::readRaw(save);

        cause.begin();
        for (int launches = 0; launches < 2; ++launches) {
            launchAndWin();
            EXPECT_TRUE(stored::readRaw(save) == game) << "the game waits on disk as it is";
        }
        cause.end();
        // The first round wins the waiting game; the second would win it again if its save had
        // outlived the win.
        for (int launches = 0; launches < 2; ++launches)
            launchAndWin();
        launch();
        EXPECT_EQ(chips(), 400U + 85) << "the game is won once";
        EXPECT_EQ(player().singleInfo.matchWon, 1U);
    }
}

TEST_F(SavedGameTest, ADiskThatRefusesForAWhileHoldsNoGameBackAndItIsWonOnce) {
    // The writer of the last engine may still use it after the test.
    const auto full = std::make_shared<std::atomic<bool>>(false);
    // The outcome here is Refused and not Blocked as in the test before: the game does come back
    // while it lasts, and the win and the clearing wait until writing works.
    fileReplacer = [full](const std::string& path, std::string_view content) {
        if (*full)
            return Replaced{.outcome = Replaced::Outcome::Refused, .problem = "No space left on device"};
        return replaceFile(path, content);
    };
    // The game must be on disk before the disk fills up, or there would be nothing to resume.
    leaveANearlyWonGame();

    *full = true;
    launch();
    ASSERT_EQ(state(), GAME_STATE::GS_SAVED_GAME) << "the disk may have room again before the game is won";
    winTheResumedGame();
    *full = false;
    // The disk has room again, and going to the background is the chance to write what was
    // refused. Only then does the engine stop.
    enterBackground();
    stopEngine();
    launch();
    EXPECT_EQ(state(), GAME_STATE::GS_SPLASH) << "its clearing went ahead of its win";
    EXPECT_EQ(chips(), 400U + 85);
    EXPECT_EQ(player().singleInfo.matchWon, 1U);
}

TEST_F(SavedGameTest, OnlyClassicGamesAreSaved) {
    // Every type finds an older text in the file. A game that is not classic must replace it with
    // "{}", as otherwise the older game would come back after it; a classic one must not leave
    // "{}".
    for (const GameType type : {GameType::DrawThree, GameType::WinningDeal, GameType::Duel, GameType::Tournament}) {
        openTable(type, {{"bet", "50"}, {"score", "85"}});
        FileOperation::writeToFile("savedGame.json", "older", true);
        enterBackground();
        EXPECT_EQ(savedText() == "{}", !isClassic(type)) << modeLabel(type);
    }
}

TEST_F(SavedGameTest, ATextThatHoldsNoPlayableClassicGameIsNoSaveAndIsKeptAside) {
    openTable(GameType::DrawThree);
    // The unchanged game is shown to parse first, so a refusal below is due to the one change made
    // to it.
    const SavedGame good{GameType::DrawThree, board().snapshot()};
    const std::string text = savedgame::format(good);
    ASSERT_TRUE(savedgame::parse(text));
    EXPECT_EQ(savedgame::parse(text)->gameType, GameType::DrawThree);

    // Works on a copy of the good game, so the changes do not add up from case to case.
    const auto changed = [&good](void (*change)(SavedGame&)) {
        SavedGame game = good;
        change(game);
        return savedgame::format(game);
    };
    // Besides broken text, the list holds well-formed saves that contradict themselves. Draw One
    // is classic too, but it is refused as the board's type because the save around it says Draw
    // Three. The last case lacks a single card of the stock.
    for (const std::string& bad : {std::string(), text.substr(0, text.size() / 2), std::string(200, '['),
                                   R"({"gameType": 0})" + std::string(100, ' '),
                                   changed([](SavedGame& game) { game.gameType = GameType::Duel; }),
                                   changed([](SavedGame& game) { game.gameType = static_cast<GameType>(-7); }),
                                   changed([](SavedGame& game) { game.board.gameType = GameType::WinningDeal; }),
                                   changed([](SavedGame& game) { game.board.gameType = GameType::DrawOne; }),
                                   changed([](SavedGame& game) { game.board.gameCards[piles::stock].pop_back(); })}) {
        // Without this, the text kept in one case could still lie there in the next.
        std::filesystem::remove(dataDirectory() + "\\savedGame.json.unreadable");
        FileOperation::writeToFile("savedGame.json", bad, true);
        clearLog();
        launch();
        EXPECT_EQ(state(), GAME_STATE::GS_SPLASH) << bad.substr(0, 80);
        enterBackground();
        EXPECT_EQ(FileOperation::readFromFile("savedGame.json.unreadable", true), bad) << bad.substr(0, 80);
        // Empty text counts as no save, so it is not logged. Every other case is reported exactly
        // once.
        EXPECT_EQ(timesLogged("savedGame.json cannot be read"), bad.empty() ? 0 : 1);
    }
}

TEST_F(SavedGameTest, ASaveThatCannotBeReadIsKeptAsideAndTheNextOneIsAFileAgain) {
    const std::string file = dataDirectory() + "\\savedGame.json";
    // The directory has something in it, so it can only be kept by moving it as a whole.
    std::filesystem::create_directories(file + "/inside");
    launch();
    EXPECT_EQ(state(), GAME_STATE::GS_SPLASH);
    EXPECT_EQ(timesLogged("savedGame.json cannot be read (a directory is in its place); it is kept as " + file +
                          ".unreadable"),
              1);
    EXPECT_TRUE(std::filesystem::exists(file + ".unreadable/inside"));

    enterBackground();
    // The file is written by the writer, so it must have finished before the disk is looked at.
    fileWriter().flush();
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
    EXPECT_EQ(FileOperation::readFromFile("savedGame.json", true), "{}");
}

// "{}" is what going to the background leaves when there is no game to save, so neither it nor an
// empty file may be reported or kept aside.
TEST_F(SavedGameTest, NoSaveIsNoDamage) {
    for (const char* nothing : {"{}", ""}) {
        FileOperation::writeToFile("savedGame.json", nothing, true);
        launch();
        EXPECT_EQ(state(), GAME_STATE::GS_SPLASH);
        EXPECT_EQ(timesLogged("cannot be read"), 0);
        EXPECT_FALSE(std::filesystem::exists(dataDirectory() + "\\savedGame.json.unreadable"));
    }
}

} // namespace
} // namespace solitaire
