/*
 * Shows the bracket and checks that its boxes, glow and letters follow the tournament model from
 * stage to stage. The matches are not played: comeBackFromMatch() waits for the table, gives the
 * result to the model and opens the bracket again, after which expectStage() waits for the next
 * announcement. The other tests cover the quit warning, time spent away and a connection lost just
 * before a match.
 */
#include "compete/TournamentScene.h"

#include "compete/BracketView.h"
#include "services/InternetStatusChecker.h"
#include "support/GameHarness.h"
#include "ui/WarningView.h"

namespace solitaire {
namespace {

using enum GAME_STATE;
using testing::ElementsAre;

/// The bracket screen alone: the results of the player's matches are handed to the model.
class BracketTest : public GameTest {
public:
    BracketTest() {
        launchToMenu();
        player().generalInfo.avatarName = "avatar_16.png";
    }

    static TournamentObject& model() { return TournamentObject::getInstance(); }

    void comeBackFromMatch(bool won) {
        ASSERT_TRUE(advanceTo(GS_GAME));
        model().userDuelResult(won);
        // Passing keepTournamentFee instead of a stake goes on with the running tournament.
        root().showTournament(keepTournamentFee);
    }

    void await(std::string_view text) {
        ASSERT_TRUE(advanceUntil([&] { return shows(text); })) << text;
    }

    // The slots come out in ascending order.
    std::vector<std::size_t> slotsWhere(const std::function<bool(const UserBox&)>& condition) const {
        std::vector<std::size_t> slots;
        for (std::size_t slot = 0; slot < bracket::slotCount; ++slot)
            if (condition(*find<BracketView>()->box(slot)))
                slots.push_back(slot);
        return slots;
    }

    static bool isGrey(const UserBox& box) { return box.avatar().shader() != nullptr; }
    // The glow is recognised only as a third child, so giving the boxes another child would break
    // this check.
    static bool glows(const UserBox& box) { return box.children().size() == 3; }

    std::vector<Vec2> lettersV() const {
        std::vector<Vec2> positions;
        for (const Sprite* sprite : findAll<Sprite>())
            if (sprite->imageName() == "icon_vs_v.png")
                positions.push_back(sprite->position());
        return positions;
    }

    void expectStage(std::string_view announcement, std::size_t playersSlot, std::size_t matches) {
        SCOPED_TRACE(announcement);
        // This text is there only until the announcement, so the call has to follow directly on
        // the opening of the bracket.
        EXPECT_TRUE(shows("Waiting For Opponents"));
        await(announcement);
        advance(0.5f);
        for (std::size_t slot = 0; slot < bracket::slotCount; ++slot)
            EXPECT_EQ(find<BracketView>()->box(slot)->avatar().imageName(), model().players()[slot].avatar) << slot;
        EXPECT_THAT(slotsWhere(isGrey), testing::UnorderedElementsAreArray(model().eliminated()));
        EXPECT_THAT(slotsWhere(glows), ElementsAre(playersSlot));
        // There is one letter V for each match of the stage: four, then two, then one.
        EXPECT_EQ(lettersV().size(), matches);
    }
};

TEST_F(BracketTest, FollowsTheModelFromTheQuarterFinalsToTheTrophy) {
    for (const bool winsFinal : {true, false}) {
        seedRandom(3);
        root().showTournament(50);
        expectStage("Quarter Final Starts..", 0, 4);
        comeBackFromMatch(true);
        expectStage("Semi Final Starts..", 8, 2);
        comeBackFromMatch(true);
        expectStage("Grand Final Starts..", 12, 1);
        EXPECT_THAT(lettersV(), ElementsAre(isNear(Vec2{0.48f * 540, 0.653f * 960})));

        comeBackFromMatch(winsFinal);
        // The verdict must still be up after 3.9 seconds, and the menu must follow within another
        // 0.2.
        advance(3.9f);
        EXPECT_TRUE(shows(winsFinal ? "Congrats, You are 1st!" : "Congrats, You are 2nd!"));
        // Searches below the winner's frame, since the bracket has boxes of the same type for its
        // slots.
        const UserBox& champion = *find<UserBox>(findSprite("tournament_winner_upper.png"));
        EXPECT_EQ(champion.avatar().imageName(), model().players()[winsFinal ? 12 : 13].avatar);
        EXPECT_EQ(glows(champion), winsFinal);
        // The player is in slot 12 and the rival in 13, and the loser of the final turns grey.
        EXPECT_EQ(isGrey(*find<BracketView>()->box(12)), !winsFinal);
        EXPECT_EQ(isGrey(*find<BracketView>()->box(13)), winsFinal);
        ASSERT_TRUE(advanceTo(GS_MENU, 0.2f));
    }
}

TEST_F(BracketTest, AsksOnceBeforeQuittingAndGoesOnUnlessThePlayerAgrees) {
    root().showTournament(50);
    pressBack();
    // A second press must not put another warning on top of the first.
    pressBack();
    EXPECT_EQ(findAll<WarningView>().size(), 1);
    tapSprite("btn_close.png");
    EXPECT_FALSE(find<WarningView>());

    tapSprite("btn_close.png");
    ASSERT_TRUE(find<WarningView>());
    tap({270, 100});
    EXPECT_FALSE(find<WarningView>());

    pressBack();
    // Leaves with the warning still open. Ten seconds away do not end the session, and the
    // tournament must go on behind the unanswered question.
    stayAway(std::chrono::seconds(10));
    await("Quarter Final Starts..");
    advance(2.9f);
    EXPECT_FALSE(shows("Establishing Connection.."));
    advance(1.5f);
    EXPECT_TRUE(shows("Establishing Connection.."));
    // The warning has gone by itself by the time the connection to the match is shown.
    EXPECT_FALSE(find<WarningView>());
    EXPECT_TRUE(advanceTo(GS_GAME, 1.2f));
}

TEST_F(BracketTest, AMatchThatOpensFirstOutrunsALostConnection) {
    root().showTournament(50);
    await("Establishing Connection..");
    advance(0.1f);
    // The loss is reported when the match is already about to open. The warning appears, yet the
    // table still opens, and the model keeps its players, which a return to the menu would have
    // cleared.
    InternetStatusChecker::getInstance().notify();
    EXPECT_TRUE(find<WarningView>());
    advance(5);
    EXPECT_EQ(state(), GS_GAME);
    EXPECT_EQ(model().players().size(), bracket::slotCount);
}

} // namespace
} // namespace solitaire
