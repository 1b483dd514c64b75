/*
 * Checks how the player's profile is loaded from player.json, saved, restored and protected from
 * loss. Most tests put a text in the file, restart the engine and look at the record, which is
 * loaded by the first Player::getInstance() after a launch. Changes such as chipChanged() save
 * through the file writer, so a test that looks at the disk itself flushes the writer first.
 * Damaged profiles must turn up beside the file under a name ending in ".unreadable", and a failed
 * read must not lead to a save over the file.
 */
#include "core/FileOperation.h"
#include "core/Player.h"
#include "core/PlayerObserver.h"
#include "core/playeroperations.h"
#include "core/rwfile.h"
#include "engine/io/FileWriter.h"
#include "engine/io/UserDefaults.h"
#include "support/EngineHarness.h"
#include "support/ReadFailures.h"

#include <sys/stat.h>

#include <filesystem>

namespace solitaire {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A stored text counts as a profile from 101 bytes on, so short samples are filled up with spaces,
// which JSON allows after the value. The maximum keeps resize() from cutting a text that is longer
// already.
std::string padded(std::string text, std::size_t length = 101) {
    text.resize(std::max(length, text.size()), ' ');
    return text;
}

std::string profileWithChips(int chips) {
    return R"({"generalInfo": {"chip": )" + std::to_string(chips) + "}}";
}

struct PlayerFileTest : EngineTest {
    // The result refers to the running player, so later changes show through it. A test that needs
    // the values as they were loaded has to copy them.
    const PlayerRecord& launchWith(const std::string& text) {
        FileOperation::writeToFile("player.json", text, true);
        restartEngine();
        return Player::getInstance();
    }

    static std::string stored() { return FileOperation::readFromFile("player.json", true); }
};

TEST_F(PlayerFileTest, ANewPlayerInheritsWhatEarlierVersionsKeptAndIsNotWrittenYet) {
    // Each flag adds one item to those that a new player owns: "skin3" gives the skins 0, 1 and 3.
    // These settings must be in place before getInstance() loads the record.
    for (const char* key : {"skin3", "deck4", "bg12", "leftHanded"})
        userDefaults().setBool(key, true);
    userDefaults().setInt("skin_color", 3);
    userDefaults().setInt("background", 12);

    const Player& player = Player::getInstance();

    EXPECT_EQ(player.generalInfo, (PlayerGeneralInfo{400, "Player", "avatar_0.png"}));
    EXPECT_EQ(player.playerItemInfo, (PlayerItemInfo{{0, 1, 3}, {1, 2, 3, 4}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}}));
    // The deck stands before the skin here, though the file has them the other way round: deck 2
    // is the default and skin 3 comes from "skin_color".
    EXPECT_EQ(player.preferenceInfo, (PlayerPreferenceInfo{true, true, 2, 3, 12}));
    EXPECT_EQ(stored(), "");
}

TEST_F(PlayerFileTest, ANewPlayerIsNotSavedWhileTheSettingsItInheritsFromCannotBeRead) {
    namespace fs = std::filesystem;
    for (const char* key : {"skin2", "deck4", "bg11"})
        userDefaults().setBool(key, true);
    const std::string settings = dataDirectory() + "defaults.json";
    stopEngine();
    readsFail(settings);
    restartEngine();
    Player::getInstance().chipChanged(100);
    fileWriter().flush();
    // A save now would store a record without the inherited items, and the next launch would read
    // that instead of inheriting. The backslash is part of the file's name.
    EXPECT_FALSE(fs::exists(dataDirectory() + "\\player.json"));

    stopEngine();
    readsPassAgain(settings);
    restartEngine();
    const PlayerItemInfo& owned = Player::getInstance().playerItemInfo;
    EXPECT_THAT(owned.skins, ElementsAre(0, 1, 2));
    EXPECT_THAT(owned.decks, ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(owned.backgrounds, testing::Contains(11));
}

TEST_F(PlayerFileTest, EveryFieldIsReadAndWrittenUnderItsKey) {
    // Fills one block of counts: with '5' the fields become 51 to 55, so a value that lands in the
    // wrong field or block shows up. The closing comma lets the blocks be joined.
    const auto stats = [](const std::string& key, char tens) {
        std::string text = R"(
    "KEY": {
        "matchPlayed": #1,
        "matchWon": #2,
        "bestScore": #3,
        "bestTime": #4,
        "bestMove": #5
    },)";
        std::ranges::replace(text, '#', tens);
        return text.replace(text.find("KEY"), 3, key);
    };
    // This is compared with the saved file character by character at the end, so the order of the
    // members, the indentation and the escaped quotes all matter. The chip count is beyond 32 bits
    // on purpose.
    std::string text = R"({
    "generalInfo": {
        "chip": 5000000000,
        "name": "Çağla \"C\"",
        "avatarName": "avatar_7.png"
    },)";
    text +=
        stats("duelInfo", '1') + stats("singleInfo", '2') + stats("tripleInfo", '3') + stats("winningDealInfo", '4');
    text += R"(
    "tournamentInfo": {
        "tournamentPlayed": 1,
        "tournamentFirst": 2,
        "tournamentSecond": 3,
        "totalChipPaid": 4,
        "totalChipGained": 4000000000
    },)";
    text += stats("dailyChallengeInfo", '5');
    // The lists come back as they are: an empty one stays empty, 4 stays before 1, and -1 is not
    // dropped.
    text += R"(
    "playerItemInfo": {
        "skins": [],
        "decks": [
            4,
            1
        ],
        "backgrounds": [
            -1
        ]
    },
    "preferenceInfo": {
        "sound": false,
        "leftHanded": true,
        "skin": 3,
        "deck": 4,
        "background": 5
    }
})";
    const PlayerRecord expected{.generalInfo = {5'000'000'000, "Çağla \"C\"", "avatar_7.png"},
                                .duelInfo = {11, 12, 13, 14, 15},
                                .singleInfo = {21, 22, 23, 24, 25},
                                .tripleInfo = {31, 32, 33, 34, 35},
                                .winningDealInfo = {41, 42, 43, 44, 45},
                                .dailyChallengeInfo = {51, 52, 53, 54, 55},
                                .tournamentInfo = {1, 2, 3, 4, 4'000'000'000},
                                .playerItemInfo = {{}, {4, 1}, {-1}},
                                .preferenceInfo = {false, true, 4, 3, 5}};

    EXPECT_EQ(launchWith(text), expected);
    // The file is emptied first; otherwise the comparison would pass on the text written for the
    // launch even if save() did nothing.
    FileOperation::writeToFile("player.json", "", true);
    Player::getInstance().save();
    EXPECT_EQ(stored(), text);
}

TEST_F(PlayerFileTest, AFileWithoutAProfileGivesANewPlayer) {
    const std::string profile = profileWithChips(7);
    // In order: one byte too short, something after the end, a missing brace, no "generalInfo", a
    // list around the profile, a bare number, and a million nested lists, which would exhaust the
    // stack of a parser that recurses without a limit. The padding ensures that length is not what
    // rules out the middle ones.
    const std::string texts[] = {
        padded(profile, 100),
        padded(profile + " x"),
        padded(profile.substr(0, profile.size() - 1)),
        padded(R"({"duelInfo": {"matchWon": 3}})"),
        padded("[" + profile + "]"),
        padded("42"),
        R"({"generalInfo": )" + std::string(1'000'000, '[') + std::string(1'000'000, ']') + "}",
    };
    for (const std::string& text : texts)
        EXPECT_EQ(launchWith(text), PlayerRecord{}) << text.substr(0, 100);
    EXPECT_EQ(launchWith(padded(profile, 101)).generalInfo.chip, 7u);
}

TEST_F(PlayerFileTest, NumbersMayBeTextsExceptInThePreferences) {
    // A text gives the number it starts with after blanks, so " 900 chips" is 900 and "abc" is 0.
    // A text above the signed 32-bit range stops at 2147483647, a plain number at UINT32_MAX;
    // 4294967301 would be 5 if it wrapped round. In the preferences the text "2" is not taken and
    // the skin becomes 0.
    const PlayerRecord& player = launchWith(R"({
        "generalInfo": {"chip": " 900 chips"},
        "duelInfo": {"matchPlayed": "12", "matchWon": "abc", "bestScore": "3000000000", "bestTime": 4294967301},
        "preferenceInfo": {"skin": "2", "background": 4}})");

    EXPECT_EQ(player.generalInfo.chip, 900u);
    EXPECT_EQ(player.duelInfo, (PlayerStatInfo{12, 0, 2'147'483'647, UINT32_MAX, 0}));
    EXPECT_EQ(player.preferenceInfo, (PlayerPreferenceInfo{false, false, 0, 0, 4}));
}

TEST_F(PlayerFileTest, ACountBelowZeroOrAFractionIsNoneAndTheLimitsComeBackWhole) {
    // Negative counts must become 0 instead of wrapping round to huge ones, and this holds for
    // numbers and texts alike. 4294967296 is one more than the field can hold and stops at the
    // maximum.
    const PlayerRecord& damaged = launchWith(R"({
        "generalInfo": {"chip": -5},
        "duelInfo": {"matchPlayed": -5, "matchWon": " -12", "bestScore": 2.5, "bestTime": -0.5, "bestMove": -1},
        "tournamentInfo": {"totalChipPaid": -2147483648, "totalChipGained": "-2147483649"},
        "singleInfo": {"matchPlayed": 4294967296, "matchWon": 18446744073709551615}})");
    EXPECT_EQ(damaged.generalInfo.chip, 0u);
    EXPECT_EQ(damaged.duelInfo, PlayerStatInfo{});
    EXPECT_EQ(damaged.tournamentInfo, PlayerTournamentInfo{});
    EXPECT_EQ(damaged.singleInfo.matchPlayed, UINT32_MAX);
    EXPECT_EQ(damaged.singleInfo.matchWon, UINT32_MAX);

    PlayerRecord limits;
    limits.generalInfo.chip = UINT64_MAX;
    // 2147483648 is the first count that a signed 32-bit number cannot hold.
    limits.duelInfo = {UINT32_MAX, 2'147'483'648U, UINT32_MAX, UINT32_MAX, UINT32_MAX};
    EXPECT_EQ(launchWith(playeroperations::createJsonObject(limits)), limits);
}

TEST_F(PlayerFileTest, EachUnreadableFileIsKeptAsideUnderANameOfItsOwnBeforeAnythingReplacesIt) {
    PlayerRecord rich;
    rich.generalInfo = {123'456, "Keeper", "avatar_3.png"};
    const std::string profile = playeroperations::createJsonObject(rich);
    const std::string file = dataDirectory() + "\\player.json";
    // Takes the final line break and brace off and puts them back after a comma, so the whole
    // profile is there but is not valid JSON.
    const std::string withTrailingComma = profile.substr(0, profile.size() - 2) + ",\n}";
    const std::string damaged[] = {profile.substr(0, profile.size() / 2), withTrailingComma};
    // The second copy gets a number because the first name is taken by then; the earlier copy must
    // survive.
    const std::string copies[] = {file + ".unreadable", file + ".2.unreadable"};
    for (int run = 0; run < 2; ++run) {
        clearLog();
        EXPECT_EQ(launchWith(damaged[run]), PlayerRecord{});
        Player::getInstance().chipChanged(100);

        // A new player has 400 chips, so 500 shows that the change was saved over a fresh record.
        EXPECT_EQ(playeroperations::parse(stored())->generalInfo.chip, 500u);
        EXPECT_EQ(timesLogged("player.json cannot be read; it is kept as " + copies[run]), 1);
    }
    // The new profile is on disk once the writer has had its turn.
    fileWriter().flush();
    for (int run = 0; run < 2; ++run)
        EXPECT_EQ(rwfile::readFileEncrypt(copies[run]), damaged[run]);
    // The profile and its two copies make three; a leftover under a similar name would make it
    // more.
    const auto files = std::filesystem::directory_iterator(dataDirectory());
    EXPECT_EQ(
        std::ranges::count_if(
            files, [](const auto& entry) { return entry.path().filename().string().starts_with("\\player.json"); }),
        3);

    // With the old copies gone, one that appears now must come from the launches below. An empty
    // file or an empty object holds nothing worth keeping.
    for (const std::string& copy : copies)
        std::filesystem::remove(copy);
    clearLog();
    for (const char* nothing : {"", "{}"})
        launchWith(nothing);
    EXPECT_FALSE(std::filesystem::exists(copies[0]));
    EXPECT_EQ(timesLogged("cannot be read"), 0);
}

TEST_F(PlayerFileTest, AProfileThatCannotBeReadIsKeptAsideAndOneWhoseReadFailsIsNeverWrittenOver) {
    namespace fs = std::filesystem;
    const std::string file = dataDirectory() + "\\player.json";
    const std::string copy = file + ".unreadable";
    // Asks for the type without opening the path, since opening a pipe for reading waits until
    // somebody writes to it.
    const auto isPipe = [](const std::string& path) { return fs::symlink_status(path).type() == fs::file_type::fifo; };

    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    restartEngine();
    EXPECT_EQ(Player::getInstance(), PlayerRecord{});
    Player::getInstance().chipChanged(100);
    fileWriter().flush();
    EXPECT_EQ(playeroperations::parse(stored())->generalInfo.chip, 500u);
    // The pipe itself ends up under the copy's name, which frees the old name for an ordinary
    // file.
    EXPECT_TRUE(isPipe(copy));
    EXPECT_EQ(timesLogged("player.json cannot be read (a pipe is in its place); it is kept as " + copy), 1);

    PlayerRecord rich = PlayerRecord::fresh();
    rich.generalInfo.chip = 1234;
    launchWith(playeroperations::createJsonObject(rich));
    fileWriter().flush();
    restartEngine();
    clearLog();
    {
        // The first getInstance() since the restart has to stand inside this block, because that
        // is when the profile is read. With no descriptor left the read fails, and the player gets
        // a fresh record with 400 chips.
        const DescriptorsTaken taken;
        EXPECT_EQ(Player::getInstance().generalInfo.chip, 400u);
    }
    // Must not reach the disk: the file is intact, and saving the fresh record would destroy the
    // 1234 chips. Nothing is kept aside either, as the file is not damaged.
    Player::getInstance().chipChanged(100);
    fileWriter().flush();
    EXPECT_EQ(timesLogged("player.json cannot be read now (Too many open files)"), 1);
    EXPECT_TRUE(isPipe(copy));
    EXPECT_FALSE(fs::exists(file + ".2.unreadable"));
    restartEngine();
    EXPECT_EQ(Player::getInstance().generalInfo.chip, 1234u) << "the next run finds the profile whole";
}

TEST_F(PlayerFileTest, AMemberOfTheWrongTypeCostsNothingButItself) {
    userDefaults().setInt("skin_color", 1);
    const PlayerRecord& player = launchWith(R"({
        "generalInfo": {"chip": 900, "name": 5, "avatarName": null},
        "duelInfo": [1, 2],
        "singleInfo": {"matchPlayed": 1.5, "matchWon": 3, "bestScore": {}, "bestTime": true},
        "playerItemInfo": {"skins": "all", "decks": [1, "x", null, 4]},
        "preferenceInfo": 7})");

    // A wrong member falls back to its default while the chips beside it are kept.
    EXPECT_EQ(player.generalInfo, (PlayerGeneralInfo{900, "Player", "avatar_0.png"}));
    EXPECT_EQ(player.duelInfo, PlayerStatInfo{});
    EXPECT_EQ(player.singleInfo, PlayerStatInfo{.matchWon = 3});
    // A list of the wrong type is empty, and wrong entries within a list are skipped, so [1, "x",
    // null, 4] gives 1 and 4.
    EXPECT_THAT(player.playerItemInfo.skins, IsEmpty());
    EXPECT_THAT(player.playerItemInfo.decks, ElementsAre(1, 4));
    // A whole section of the wrong type gives what a new player would have, here with the skin
    // inherited from "skin_color".
    EXPECT_EQ(player.preferenceInfo, PlayerPreferenceInfo{.skin = 1});

    // The key "generalInfo" is enough to make this a profile, even with a number as its value. So
    // the wins are kept, and the other two sections are those of a fresh player.
    PlayerRecord expected = PlayerRecord::fresh();
    expected.duelInfo.matchWon = 3;
    EXPECT_EQ(launchWith(padded(R"({"generalInfo": 1, "playerItemInfo": [], "duelInfo": {"matchWon": 3}})")), expected);
}

TEST_F(PlayerFileTest, AProfileThatItsSaveWouldNotGiveBackIsKeptBesideItBeforeTheFirstSaveReplacesIt) {
    const std::string file = dataDirectory() + "\\player.json";
    const std::string copy = file + ".unreadable";
    struct Case {
        std::string members;
        const char* member;
    };
    // Each case has one member that loads as something else than a save would write, and the log
    // must name it. 4294967296 wins, for instance, would be saved as 4294967295, and the true
    // number would be lost. The path stops at the section if the section itself is wrong, and at
    // the list if one of its entries is.
    const Case cases[] = {
        {R"("generalInfo": {"chip": 2500.5, "name": "Keeper"})", "generalInfo/chip"},
        {R"("generalInfo": {"chip": -1000})", "generalInfo/chip"},
        {R"("generalInfo": {"chip": "abc"})", "generalInfo/chip"},
        // Read as the count it says, but the game writes a number.
        {R"("generalInfo": {"chip": "2500"})", "generalInfo/chip"},
        {R"("generalInfo": {"chip": 2500}, "singleInfo": {"matchWon": 4294967296})", "singleInfo/matchWon"},
        {R"("generalInfo": {"chip": 2500}, "duelInfo": [3])", "duelInfo"},
        {R"("generalInfo": {"chip": 2500}, "playerItemInfo": {"decks": [1, "4"]})", "playerItemInfo/decks"},
        {R"("generalInfo": {"chip": 2500}, "preferenceInfo": {"sound": 1})", "preferenceInfo/sound"},
        {R"("generalInfo": {"chip": 2500}, "preferenceInfo": {"deck": 4294967295})", "preferenceInfo/deck"},
    };
    for (const auto& [members, member] : cases) {
        const std::string text = padded("{" + members + "}");
        SCOPED_TRACE(text);
        clearLog();
        // A copy, because chipChanged() below alters the running player and the balance from
        // before is needed for comparison.
        const auto read = launchWith(text);
        EXPECT_EQ(stored(), text) << "it stays in its place until a save replaces it";
        EXPECT_EQ(rwfile::readFileEncrypt(copy), text);
        EXPECT_EQ(timesLogged(file + " holds \"" + member +
                              "\" in a form that the game does not write; it is kept as " + copy),
                  1);

        Player::getInstance().chipChanged(100);
        fileWriter().flush();
        EXPECT_EQ(playeroperations::parse(stored())->generalInfo.chip, read.generalInfo.chip + 100);
        EXPECT_EQ(rwfile::readFileEncrypt(copy), text);
        // Frees the name, so that the next case is kept under it and not under a numbered one.
        std::filesystem::remove(copy);
    }

    clearLog();
    PlayerRecord rich = PlayerRecord::fresh();
    // The highest balance is a valid one and must not be taken for a number cut down to the limit.
    rich.generalInfo = {UINT64_MAX, "Keeper", "avatar_3.png"};
    launchWith(playeroperations::createJsonObject(rich));
    launchWith(padded(profileWithChips(7)));
    EXPECT_FALSE(std::filesystem::exists(copy)) << "what the game writes, or an older file without some, is no damage";
    EXPECT_EQ(timesLogged("in a form that"), 0);
}

TEST_F(PlayerFileTest, ADeckThatDoesNotExistIsShownAsDeckTwo) {
    Player& player = Player::getInstance();
    // The decks run from 1 to 5. The number is set directly, so it is selectedDeck() that has to
    // replace a bad one, not the loading.
    for (const auto& [deck, shown] : {std::pair{-1, 2}, {0, 2}, {1, 1}, {5, 5}, {6, 2}}) {
        player.preferenceInfo.deck = deck;
        EXPECT_EQ(player.selectedDeck(), shown) << deck;
    }
}

TEST_F(PlayerFileTest, ARestoreNeverReplacesAStoredProfile) {
    // Neither text is a profile, the second for want of "generalInfo", so nothing may be stored.
    Player::updatePlayerInfo(padded("not JSON"));
    Player::updatePlayerInfo(padded(R"({"duelInfo": {}})"));
    EXPECT_EQ(stored(), "");

    Player::updatePlayerInfo(profileWithChips(1)); // Too short to count once it is stored.
    EXPECT_EQ(stored(), profileWithChips(1));

    // The 28 bytes stored above do not count as a profile, so this one may replace them. The next
    // one meets a full profile and is refused.
    Player::updatePlayerInfo(padded(profileWithChips(2)));
    clearLog();
    Player::updatePlayerInfo(padded(profileWithChips(3)));
    EXPECT_EQ(stored(), padded(profileWithChips(2)));
    EXPECT_EQ(Player::getInstance().generalInfo.chip, 2u);
    EXPECT_EQ(timesLogged("a profile is stored already: the one handed over is refused"), 1);
}

TEST_F(PlayerFileTest, ARestoreAfterTheFreshRecordHasLoadedBecomesTheRecordAndIsKept) {
    struct Watcher : PlayerObserver {
        void update() override { seen.push_back(Player::getInstance().generalInfo); }
        std::vector<PlayerGeneralInfo> seen;
    } watcher;
    // Loads the fresh record before the restore, which therefore has to replace a record in use
    // and not just the file.
    Player& player = Player::getInstance();
    player.attach(watcher);
    const std::string profile = padded(R"({"generalInfo": {"chip": 7777, "name": "Ada", "avatarName": "avatar_2.png"},
                                          "duelInfo": {"matchPlayed": 12}, "preferenceInfo": {"deck": 3}})");

    Player::updatePlayerInfo(profile);
    EXPECT_EQ(stored(), profile) << "as it was handed over";
    // One notification, sent when the new values are already in place.
    EXPECT_THAT(watcher.seen, ElementsAre(PlayerGeneralInfo{7777, "Ada", "avatar_2.png"}));
    EXPECT_EQ(player.duelInfo.matchPlayed, 12u);
    EXPECT_EQ(player.selectedDeck(), 3);
    player.chipChanged(50);
    player.detach(watcher);

    restartEngine();
    // The 50 chips won after the restore are added to its 7777, not to the 400 of the fresh
    // record.
    EXPECT_EQ(Player::getInstance().generalInfo, (PlayerGeneralInfo{7827, "Ada", "avatar_2.png"}));
}

} // namespace
} // namespace solitaire
