/*
 * Checks the result of a win: what is paid, which bests are marked, and how the screen follows the
 * balance. Payment comes first and hands its verdict to the screen, which only displays it. Two
 * tests of the celebration's animations follow.
 */
#include "table/WinScreen.h"

#include "engine/io/FileWriter.h"
#include "screens/review/RateView.h"
#include "support/bundleFile.h"
#include "table/TableFixture.h"
#include "table/animation.h"

namespace solitaire {
namespace {

using testing::Contains;
using WinScreenTest = TableTest;

TEST_F(WinScreenTest, EachBestThatIsBeatenIsMarkedAndPaid) {
    struct Case {
        int score, seconds, moves;
        std::vector<float> markedColumns;
    };
    // Against bests of 400 points, 90 seconds and 120 moves, the first case only equals them and
    // earns no mark. The last beats score and moves but ties the time, so it has two marks and
    // pays 40 + 2 * 20 = 80.
    for (const Case& c : {Case{400, 90, 120, {}}, Case{401, 91, 121, {135}}, Case{399, 89, 121, {270}},
                          Case{401, 90, 119, {135, 405}}}) {
        openTable();
        setChips(100);
        player().tripleInfo = {.matchPlayed = 2, .matchWon = 1, .bestScore = 400, .bestTime = 90, .bestMove = 120};
        // Paying also updates the bests, so the screen must be given this result; comparing again
        // later would find nothing beaten.
        const WinResult paid = payWin({c.seconds, c.moves, c.score, GameType::DrawThree, 40});
        const std::uint64_t reward = 40 + 20 * c.markedColumns.size();
        EXPECT_EQ(chips(), 100 + reward);
        table().add<WinScreen>().initOptions(paid);
        advance(1.5f);

        std::vector<float> marked;
        for (const Label* label : findAll<Label>())
            if (label->text() == "New Record")
                marked.push_back(label->position().x);
        EXPECT_EQ(marked, c.markedColumns) << "judged against the bests before the win";
        EXPECT_EQ(chips(), 100 + reward) << "the screen only shows what was paid";
        EXPECT_TRUE(shows("+" + std::to_string(reward)));
    }
}

TEST_F(WinScreenTest, ThePromptAndTheWinSoundComeWithTheResultAndNotWithThePayment) {
    // The file must be in place before the launch that follows, which starts the game anew with
    // it.
    bundleFile(*this, "review_config.json", R"({"android": {"Reward": 70, "Url": "https://example.com/rate"}})");
    launchToMenu();
    openTable();
    play.playFromDeal();
    EXPECT_EQ(chips(), 485u);
    EXPECT_FALSE(find<RateView>());
    EXPECT_EQ(timesPlayed("win_effect"), 0);

    tap(emptyFelt);
    ASSERT_TRUE(find<RateView>());
    EXPECT_EQ(timesPlayed("win_effect"), 1);
    tapSprite("btn_default_positive.png");
    // It pays once the rating is noted on disk.
    fileWriter().flush();
    // Time for the shown balance to count up from 485 to 555, the 70 of the reward included.
    advance(2.5f);
    EXPECT_TRUE(shows("555"));
    EXPECT_EQ(chips(), 555u);
}

TEST_F(WinScreenTest, TheBalanceFollowsLaterChanges) {
    openTable();
    // Records a win without playing: 400 + 85, and 15 more while the screen is open make 500.
    table().recordWin();
    table().showWinScreen();
    player().chipChanged(15);
    advance(2.5f);
    EXPECT_TRUE(shows("500"));
    EXPECT_FALSE(shows("485"));
    EXPECT_THAT(shownTexts(), Contains("You have").Times(1));
    EXPECT_THAT(findNamed("chiplabel")->position(), isNear(visibleSize().at(0.5f, 0.86f)));
}

using AnimationTest = TableTest;

TEST_F(AnimationTest, TheCubeTiltsEachCardByItsPlaceInItsFountain) {
    openTable();
    play.playFromDeal(40);
    animation::cube(board().lines());
    advance(3);
    // Entry 0 of a pile is no card, so index 3 is the third card of the first fountain.
    const Node& third = spriteAt(board(), {0, 3});
    EXPECT_EQ(third.rotation3D(), (Vec3{50, 0, 30}));
    EXPECT_THAT(third.position(), isNear(visibleSize().center()));
}

TEST_F(AnimationTest, OnlyALossOfPointsIsRed) {
    EXPECT_GE(animation::generateColorForNumber(-1).r, 180);
    // Zero is the boundary: no points lost, so it is already green.
    EXPECT_GE(animation::generateColorForNumber(0).g, 180);
}

} // namespace
} // namespace solitaire
