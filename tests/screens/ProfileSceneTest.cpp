/*
 * Exercises the profile screen, where the player picks an avatar, edits a name and reads
 * statistics or help per game mode. The editing tests type into the text field, leave by button or
 * back key, and compare the stored name with the one shown. The panel tests flatten the labels of
 * the visible panel into one string and walk through the tabs. The chosen avatar and tab also live
 * in the user defaults, which some tests overwrite to reach odd states.
 */
#include "screens/ProfileScene.h"

#include "engine/base/Utf8.h"
#include "engine/io/UserDefaults.h"
#include "engine/scene/TextField.h"
#include "screens/PickerFixture.h"
#include "screens/profile/HelpView.h"
#include "screens/profile/PlayerStatView.h"

namespace solitaire {
namespace {

// The order is that of the tabs, from 0 to 4, and the expected lists below rely on it.
constexpr std::array tabIcons{"btn_draw_one.png", "btn_draw_three.png", "btn_winning_deal.png", "btn_duel.png",
                              "btn_tournament.png"};

class ProfileSceneTest : public PickerFixture {
protected:
    void open() {
        navigation().showProfile();
        step();
    }

    // The wait lets a sliding panel come to rest, so that a single panel is left for
    // find<ModePanel>() to return.
    void tapAndWait(std::string_view frame) {
        tapSprite(frame);
        advance(0.4f);
    }

    /// The titles and values of the panel on show, in turn.
    std::vector<const Label*> rowLabels() const {
        // Only direct children that are labels count. Titles and values alternate, so the title of
        // row n is at 2n and its value at 2n + 1.
        std::vector<const Label*> labels;
        for (const auto& child : find<ModePanel>()->children())
            if (const auto* label = dynamic_cast<const Label*>(child.get()))
                labels.push_back(label);
        return labels;
    }

    // Ends each label with a bar, giving for example "Match Played|11|Match Won|12|", so one
    // comparison covers text and order.
    std::string rows() const {
        std::string text;
        for (const Label* label : rowLabels())
            text += label->text() + "|";
        return text;
    }
};

TEST_F(ProfileSceneTest, LeavingEitherWayStoresTheAvatarAndTenCharactersOfTheName) {
    open();
    EXPECT_EQ(find<TarqPickerView>()->selectedIndex(), 4);
    pick(*find<TarqPickerView>(), 6);
    tap(*find<TextField>());
    // Six presses empty the field, which starts out with the name "Player".
    for (int i = 0; i < 6; ++i)
        pressBackspace();
    // Eleven characters are typed and the last is dropped. The limit counts characters, not bytes:
    // the ten that stay take 17 bytes in UTF-8.
    type("Жанна Şükrü");
    tapSprite("btn_close.png");
    EXPECT_EQ(state(), GAME_STATE::GS_MENU);

    launchToMenu();
    EXPECT_EQ(player().generalInfo.avatarName, "avatar_2.png");
    open();
    EXPECT_TRUE(shows("Жанна Şükr"));
    pick(*find<TarqPickerView>(), 1);
    tap(*find<TextField>());
    // Leaves the name empty, which is later shown as "username".
    for (int i = 0; i < 10; ++i)
        pressBackspace();
    pressBack();
    EXPECT_EQ(state(), GAME_STATE::GS_MENU);

    launchToMenu();
    EXPECT_EQ(player().generalInfo.avatarName, "avatar_specieal_pump.png");
    open();
    EXPECT_TRUE(shows("username"));
}

TEST_F(ProfileSceneTest, CharactersThatTheFontLacksAreKeptAndShowAsQuestionMarks) {
    open();
    tap(*find<TextField>());
    type("花🂡x");
    // Each character that can't be drawn gets a question mark of its own. Only the display is
    // changed, as the stored name still holds the typed text after a restart.
    EXPECT_TRUE(shows("Player??x"));
    pressBack();
    launchToMenu();
    EXPECT_EQ(player().generalInfo.name, "Player花🂡x");
}

TEST_F(ProfileSceneTest, CharactersThatDrawAsNothingOnTheirOwnAreKeptAndShowAsQuestionMarks) {
    // A Hangul filler, a zero-width space, a byte order mark and a soft hyphen.
    const std::string blanks = "\u3164\u200B\uFEFF\u00AD";
    const std::pair<std::string, std::string_view> cases[] = {
        {blanks, "????"},
        {"A\u200BB", "A?B"},
        {"Zoe\u00AD", "Zoe?"},
    };
    for (const auto& [typed, shown] : cases) {
        SCOPED_TRACE(shown);
        open();
        tap(*find<TextField>());
        // Ten is the longest name in characters, so this clears whatever the previous case left.
        // Presses on an already empty field do nothing.
        for (int i = 0; i < 10; ++i)
            pressBackspace();
        type(typed);
        EXPECT_TRUE(shows(shown));
        pressBack();
        EXPECT_EQ(player().generalInfo.name, typed);
    }
}

TEST_F(ProfileSceneTest, ANameTypedWithAFamilyEmojiKeepsItWholeOrNotAtAll) {
    // Seven code points, four people and three joiners, that must count as a single character of
    // the ten.
    constexpr std::string_view family = "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466";
    // As a keyboard types it.
    const auto byCodePoints = [this](std::string_view text) {
        while (!text.empty()) {
            const std::string_view code = utf8::firstCharacters(text, 1);
            type(code);
            text.remove_prefix(code.size());
        }
    };
    struct Case {
        std::string_view before;
        std::string_view after; ///< Typed after the family.
        std::string stored;
        std::string_view shown;
    };
    // Eight or nine letters leave room for the family as one character, while ten leave none, so
    // not even its first person may stay. A joiner typed after the finished family isn't stored,
    // and a letter after that joiner counts as a character of its own.
    for (const Case& c : {Case{"Robinson", "", "Robinson" + std::string(family), "Robinson?"},
                          Case{"Robinsons", "", "Robinsons" + std::string(family), "Robinsons?"},
                          Case{"Robinsonss", "", "Robinsonss", "Robinsonss"},
                          Case{"Robin", "\u200D", "Robin" + std::string(family), "Robin?"},
                          Case{"Ann", "\u200Da", "Ann" + std::string(family) + "a", "Ann?a"}}) {
        SCOPED_TRACE(c.before);
        open();
        tap(*find<TextField>());
        for (int i = 0; i < 10; ++i)
            pressBackspace();
        byCodePoints(c.before);
        byCodePoints(family);
        byCodePoints(c.after);
        EXPECT_TRUE(shows(c.shown));
        pressBack();
        EXPECT_EQ(player().generalInfo.name, c.stored);
    }
    // The last case left "Ann", the family and "a". The first press removes the "a" and the second
    // the whole family, not just its last person.
    open();
    tap(*find<TextField>());
    pressBackspace();
    EXPECT_TRUE(shows("Ann?"));
    pressBackspace();
    EXPECT_TRUE(shows("Ann"));
}

TEST_F(ProfileSceneTest, AnEditThatTheAppsEndCutsShortChangesNothing) {
    setChips(777);
    const PlayerRecord before = player();
    open();
    pick(*find<TarqPickerView>(), 9);
    tap(*find<TextField>());
    type("42");
    // Going to the background doesn't save the edit. Only leaving the screen does, and this test
    // skips that step.
    enterBackground();
    launchToMenu();
    EXPECT_TRUE(before == player());
    open();
    // Opening the screen writes the index of the stored avatar, so the abandoned choice of item 9
    // is gone.
    EXPECT_EQ(userDefaults().getInt("userProfileImage"), 4);
}

TEST_F(ProfileSceneTest, ALongNameIsShownCutAndAnUnknownAvatarAsTheFirst) {
    // Sets the name directly, past the field's limit: twelve letters are stored and the first ten
    // are shown.
    player().changeNameAndAvatar("Александрина", "nobody.png");
    open();
    EXPECT_TRUE(shows("Александри"));
    EXPECT_EQ(find<TarqPickerView>()->selectedIndex(), 0);
}

TEST_F(ProfileSceneTest, StoredIndicesOutOfRangeReadAsTheFirst) {
    for (const auto& [avatar, tab] : {std::pair{17, 5}, {-1, -1}}) {
        // Set again on each turn, because leaving the screen stores the first avatar.
        player().generalInfo.avatarName = "avatar_3.png";
        open();
        // These must be written after opening, since opening stores an avatar index of its own.
        // With five tabs, 5 is one past the last and -1 lies before the first.
        userDefaults().setInt("userProfileImage", avatar);
        userDefaults().setInt("statHelpIndex", tab);
        tapAndWait("btn_info.png");
        EXPECT_THAT(rows(), testing::HasSubstr("Reward|25|"));
        pressBack();
        EXPECT_EQ(player().generalInfo.avatarName, "avatar_special_snowman.png");
    }
}

TEST_F(ProfileSceneTest, EachTabShowsItsModesFiguresAndItsHelp) {
    // The figures differ from one another, so a value shown under the wrong title or mode is
    // noticed. Best Move is shown ahead of Best Time, unlike their order here.
    player().singleInfo = {.matchPlayed = 11, .matchWon = 12, .bestScore = 13, .bestTime = 95, .bestMove = 14};
    player().tripleInfo.matchPlayed = 21;
    player().winningDealInfo.bestScore = 4'000'000'000;
    // The duels' totals are counted from the games, and count beyond what the record's counters hold.
    player().duelInfo = {.matchPlayed = 3'000'000'000, .matchWon = UINT32_MAX, .bestScore = 43};
    player().tournamentInfo = {51, 52, 53, 54, 55};
    // Works for statistics and help alike, as both use the same tab icons and rows() reads
    // whichever panel is showing.
    const auto walkTabs = [&] {
        std::vector<std::string> seen;
        for (const char* icon : tabIcons) {
            tapAndWait(icon);
            seen.push_back(rows());
        }
        return seen;
    };
    open();
    // The duel totals come to 100 for each game played and 200 for each won: 4294967295 wins give
    // 858993459000, far more than 32 bits hold.
    EXPECT_THAT(walkTabs(),
                testing::ElementsAre("Match Played|11|Match Won|12|Best Score|13|Best Move|14|Best Time|95|",
                                     "Match Played|21|Match Won|0|Best Score|0|Best Move|0|Best Time|0|",
                                     "Match Played|0|Match Won|0|Best Score|4000000000|Best Move|0|Best Time|0|",
                                     "Duel Played|3000000000|Duel Won|4294967295|Best Score|43|Total Paid|300000000000|"
                                     "Total Gained|858993459000|",
                                     "Played|51|Won|52|2nd|53|Total Paid|54|Total Gained|55|"));
    tapAndWait("btn_info.png");
    // Help always has eight labels here. Modes with three rows fill the fourth with single spaces,
    // and the tournament uses all four.
    EXPECT_THAT(walkTabs(), testing::ElementsAre("Entry Fee|0|Reward|25|Internet Required|No| | |",
                                                 "Entry Fee|0|Reward|40|Internet Required|No| | |",
                                                 "Entry Fee|0|Reward|50|Internet Required|Yes| | |",
                                                 "Entry Fee|50|Reward|100|Internet Required|Yes| | |",
                                                 "Entry Fee|50|1st Reward|400|2nd Reward|125|Internet Required|Yes|"));
    EXPECT_EQ(timesLogged("help view fill for stats 4"), 1);
}

TEST_F(ProfileSceneTest, ItOpensOnTheFirstTabAndThePanelsShareTheOneTappedLast) {
    const auto tab = [&] { return find<TarqNavigationBar>()->currentIndex(); };
    // The stored tab is ignored when the screen opens on its statistics, but it is kept, and the
    // help panel then starts on it.
    userDefaults().setInt("statHelpIndex", 3);
    open();
    EXPECT_EQ(tab(), 0);
    // The statistics are already showing, so this tap must not jump to the stored tab 3.
    tapAndWait("btn_statistics.png");
    EXPECT_EQ(tab(), 0);

    tapAndWait("btn_info.png");
    EXPECT_TRUE(shows("Help"));
    EXPECT_EQ(tab(), 3);
    tapAndWait("btn_tournament.png");
    tapAndWait("btn_statistics.png");
    EXPECT_TRUE(shows("Statistics"));
    EXPECT_EQ(tab(), 4);
}

TEST_F(ProfileSceneTest, SwitchingPanelsInMidSlideLeavesOneInPlace) {
    open();
    // Tapped without waiting, so each switch begins while the previous slide is still running. The
    // last button tapped decides which panel remains.
    for (const char* button : {"btn_info.png", "btn_statistics.png", "btn_info.png"})
        tapSprite(button);
    advance(0.4f);
    ASSERT_EQ(findAll<ModePanel>().size(), 1u);
    ASSERT_TRUE(find<HelpView>());
    EXPECT_THAT(find<HelpView>()->position(), isNear(Vec2{0, 0}));
}

TEST_F(ProfileSceneTest, NoTitleRunsIntoItsValueOnATallScreen) {
    // The fixture's constructor has already launched the game at the default size, so the new size
    // needs a fresh launch.
    frameSize = {1080, 2520};
    launchToMenu();
    open();
    tapAndWait("btn_info.png");
    tapAndWait("btn_tournament.png");
    const auto labels = rowLabels();
    // Labels 6 and 7 are the fourth row, "Internet Required" and its value.
    EXPECT_LT(labels.at(6)->boundingBox().right(), labels.at(7)->boundingBox().x);
}

} // namespace
} // namespace solitaire
