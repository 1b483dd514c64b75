// Games from the menu to their end, through touches alone.

#include "core/playeroperations.h"
#include "table/TableFixture.h"
#include "table/WinScreen.h"

namespace solitaire {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using WholeGamesTest = TableTest;

// The win is stored the moment the last card is home. The waterfall and the result screen after it
// only show what was paid, so the stored player is compared again at the end.
TEST_F(WholeGamesTest, TheFirstGameIsPaidAsItEndsAndShownWhenTheWaterfallHasFallen) {
    startFromMenu("btn_draw_one.png");
    EXPECT_EQ(board().initQueue(), firstGameOrder());
    play.playFromDeal();
    ASSERT_TRUE(board().isWon());
    // Read from the store and not from the running game, to prove that the win was saved before
    // any celebration.
    const auto stored = playeroperations::player();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->generalInfo.chip, 485u);
    EXPECT_EQ(stored->singleInfo, (PlayerStatInfo{1, 1, static_cast<unsigned>(board().score()),
                                                  static_cast<unsigned>(board().time()), 121}));
    EXPECT_EQ(gameEvents("Game Success", "Draw One"), 1);
    // Taken before the first copy flies, as the base for the count one second later.
    const std::size_t withoutCopies = findAll<Sprite>(&table()).size();

    advance(1);
    EXPECT_EQ(findAll<Sprite>(&table()).size(), withoutCopies + 520);
    // This makes 30.9 seconds since the win, and the next step 31.2: the result must appear
    // between the two.
    advance(29.9f);
    EXPECT_FALSE(find<WinScreen>()) << "the first ace is still bouncing";
    advance(0.3f);
    ASSERT_TRUE(find<WinScreen>());
    advance(10);
    EXPECT_THAT(shownTexts(), IsSupersetOf({"Score", "Time", "Move", "121", "+85", "485", "You have"}));
    EXPECT_THAT(shownTexts(), Contains("New Record").Times(3));

    EXPECT_EQ(findAll<WinScreen>().size(), 1u);
    EXPECT_EQ(chips(), 485u);
    EXPECT_EQ(playeroperations::player(), stored);
    EXPECT_EQ(gameEvents("Game Success", "Draw One"), 1);

    tapSprite("btn_p_exit.png");
    EXPECT_EQ(state(), GAME_STATE::GS_MENU);
    // Leaving from the result screen must not count as giving the game up.
    EXPECT_EQ(gameEvents("Game Fail", "Draw One"), 0);
}

TEST_F(WholeGamesTest, ALeftHandedPlayerDragsDrawThreeToTheEndAndDealsAgain) {
    player().preferenceInfo.leftHanded = true;
    // Another seed than the fixture's, so this is not the deal the other tests play.
    seedRandom(7);
    startFromMenu("btn_draw_three.png");
    // A second player of the same table that drags cards; the fixture's own is still used for
    // checks.
    const TablePlay dragging(*this, TablePlay::Touches::Drags);
    dragging.playUntilAutoComplete();
    play.expectCardsAtRest();
    tapSprite("bttn_auto_complete.png");
    ASSERT_TRUE(advanceUntil([&] { return board().isWon(); }, 2));

    // The copies bounce to the left, away from the fountains.
    const float leftmost = play.geometry().baseOf(0).x;
    // The bases are read first, since the copies are measured against pile 0, the leftmost one for
    // a left-handed player as well only if the geometry says so.
    advance(4);
    EXPECT_LT(findSprite(board().lines()[0].back()->interface->imageName())->position().x, leftmost - 50);

    // Back skips the rest of the celebration. The win has already paid 100 chips on top of the
    // 400.
    pressBack();
    EXPECT_EQ(chips(), 500u);
    const auto firstDeal = board().initQueue();
    tapSprite("btn_p_new_game.png");
    EXPECT_NE(board().initQueue(), firstDeal);
    EXPECT_EQ(board().gameType(), GameType::DrawThree);
    EXPECT_EQ(player().tripleInfo.matchPlayed, 2u);
    EXPECT_EQ(player().tripleInfo.matchWon, 1u);
}

// Plays the same cards twice against two targets. The first, 85, is beaten; the second is the very
// score of the first game, and a tie is a loss.
TEST_F(WholeGamesTest, AWinningDealIsWonAboveItsTargetAndTheNextIsLostAtIt) {
    tapSprite("btn_winning_deal.png");
    // The table has to ask for its deal before the test can answer, so this waits up to five
    // seconds for the request.
    ASSERT_TRUE(advanceUntil(
        [&] {
            return std::ranges::any_of(fakeHost.requests, [](const auto& pending) {
                return pending.request.url.find(FakeHost::dealServer) != std::string::npos;
            });
        },
        5));
    answerDealRequest(85);
    EXPECT_TRUE(shows("Beat Score: 85"));
    play.playFromDeal();
    const int score = board().score();
    EXPECT_TRUE(shows("You Won"));
    EXPECT_FALSE(findSprite("btn_undo.png"));
    advance(40);
    EXPECT_EQ(board().lines()[2][1]->interface->position().x, visibleSize().width / 2) << "the carousel's hub";
    EXPECT_EQ(chips(), 510u) << "paid as it ended";
    EXPECT_FALSE(find<WinScreen>()) << "the carousel never ends by itself";
    tap(emptyFelt);
    EXPECT_TRUE(find<WinScreen>());
    EXPECT_EQ(chips(), 510u);

    tapSprite("btn_p_new_game.png");
    EXPECT_TRUE(shows("Fetching Deal.."));
    // The same deal played the same way gives the same score, which the check after the play
    // confirms before the loss is judged.
    answerDealRequest(score);
    play.playFromDeal();
    ASSERT_EQ(board().score(), score);
    EXPECT_TRUE(shows("You Lost"));
    tap(emptyFelt);
    pressBack();
    EXPECT_FALSE(find<BaseComponent>());
    EXPECT_THAT(findSprite("btn_exit.png")->position(), isNear(visibleSize().center()));
    tapSprite("btn_exit.png");
    EXPECT_FALSE(findSprite("btn_p_replay.png"));
    tapSprite("btn_p_exit.png");

    EXPECT_EQ(state(), GAME_STATE::GS_MENU);
    // Still 400 + 110: the lost game neither pays nor costs anything.
    EXPECT_EQ(chips(), 510u);
    EXPECT_EQ(player().winningDealInfo.matchPlayed, 2u);
    EXPECT_EQ(player().winningDealInfo.matchWon, 1u);
    EXPECT_EQ(gameEvents("Game Fail", "Winning Deal"), 2) << "the loss, and the exit dialog's answer";
}

} // namespace
} // namespace solitaire
