/*
 * Drives the menu's mode buttons and follows each mode to the table, tournament or warning that it
 * should lead to. Launches are read back from the notes MenuFixture keeps, so a case compares the
 * deck, the game type and the parameters that the menu handed over, together with the player's
 * counts and chips. The new player these cases begin with has 400 chips, from which the expected
 * balances follow. Server answers are fed in by hand, and the searches for an opponent or a
 * tournament run on game time moved by advance().
 */
#include "MenuFixture.h"
#include "cards/Shuffle.h"
#include "compete/SelectBetScreen.h"
#include "core/firstGameDeal.h"
#include "services/stringhelper.h"
#include "table/GameScene.h"

namespace solitaire {
namespace {

using enum GAME_STATE;
using testing::ElementsAre;
using testing::IsEmpty;

// Parsed from the same comma-separated text that the cases below send as the server's cards, so a
// dealt deck can be compared with it directly.
const std::vector<int> fixedDeck = stringhelper::splitString(firstGameDeal, ',');

// The score travels as a JSON string, not as a number.
HttpResponse dealAnswer(std::string_view cards, const std::string& score) {
    return {200, R"({"cards": ")" + std::string(cards) + R"(", "score": ")" + score + R"("})"};
}

class GameLauncherTest : public MenuFixture {
protected:
    void SetUp() override { openMenu(); }

    // If no label under the radio button bears the stake, nothing is tapped there and the action
    // button goes ahead with the stake already selected, so the text must match exactly.
    void chooseStake(MenuTag mode, std::string_view stake) {
        tap(button(mode));
        for (const Label* label : findAll<Label>(find<TarqRadioButton>()))
            if (label->text() == stake)
                tap(*label);
        tapSprite("btn_action.png");
    }

    // Compares the whole record with a fresh one, so a game counted too early fails here even when
    // no table was opened.
    void expectNothingLaunched() const {
        EXPECT_THAT(tables, IsEmpty());
        EXPECT_THAT(tournamentFees, IsEmpty());
        EXPECT_TRUE(player() == PlayerRecord{});
    }
};

TEST_F(GameLauncherTest, OnlyTheVeryFirstDrawOneGameHasTheFixedDealAndClassicGamesAreFreeAndOffline) {
    fakeHost.connected = false;
    for (const MenuTag mode : {MenuTag::DrawThree, MenuTag::DrawOne, MenuTag::DrawThree, MenuTag::DrawOne}) {
        tap(button(mode));
        EXPECT_EQ(state(), GS_GAME);
        const Table& table = tables.back();
        EXPECT_EQ(table.type, mode == MenuTag::DrawOne ? GameType::DrawOne : GameType::DrawThree);
        EXPECT_TRUE(isDealOrder(table.deck));
        // Tables come in the order three, one, three, one, so a size of 2 marks the first draw-one
        // game. The other three deals must differ from the fixed deck.
        EXPECT_EQ(table.deck == fixedDeck, tables.size() == 2);
        EXPECT_THAT(table.parameters, IsEmpty());
        returnToMenu();
    }
    EXPECT_EQ(player().singleInfo.matchPlayed, 2U);
    EXPECT_EQ(player().tripleInfo.matchPlayed, 2U);
    EXPECT_EQ(chips(), 400U);
}

TEST_F(GameLauncherTest, GoingStraightToAGameDealsAtRandomAndCountsNothing) {
    menu().goToGame(GameType::DrawThree);
    const CardManager& board = screen<GameScene>()->cardManager();
    EXPECT_EQ(board.gameType(), GameType::DrawThree);
    EXPECT_EQ(board.findInconsistency(), std::nullopt);
    EXPECT_TRUE(player() == PlayerRecord{});
}

TEST_F(GameLauncherTest, OfflineTheOnlineModesOnlyWarn) {
    // openMenu() empties this list before the launch, so whatever the launch itself requested has
    // to go before the final check.
    fakeHost.requests.clear();
    // An unknown connection state, the empty optional, must count as offline just like false.
    for (const std::optional<bool> connected : {std::optional(false), std::optional<bool>()}) {
        fakeHost.connected = connected;
        for (const MenuTag mode : {MenuTag::WinningDeal, MenuTag::Duel, MenuTag::Tournament}) {
            tap(button(mode));
            EXPECT_TRUE(shows("Internet connection required!"));
            EXPECT_EQ(find<SelectBetScreen>(), nullptr);
            tapSprite("okey.png");
            // Gives the warning time to close; otherwise it would still take the tap meant for the
            // next mode.
            advance(0.3f);
        }
    }
    EXPECT_TRUE(fakeHost.requests.empty());
    expectNothingLaunched();
}

TEST_F(GameLauncherTest, AWinningDealWaitsBehindTheOverlayForTheServersCardsAndTarget) {
    tap(button(MenuTag::WinningDeal));
    EXPECT_TRUE(shows("Fetching Deal.."));
    // The overlay must swallow this tap, or a draw-one game would start while the deal is still on
    // its way.
    tap(button(MenuTag::DrawOne));
    expectNothingLaunched();

    answer(FakeHost::dealServer, dealAnswer(firstGameDeal, "15"));
    ASSERT_EQ(tables.size(), 1U);
    EXPECT_EQ(tables[0].type, GameType::WinningDeal);
    EXPECT_EQ(tables[0].deck, fixedDeck);
    // The server's 15 reaches the table as 85, that is 100 - 15.
    EXPECT_EQ(tables[0].parameters, (GameParameters{{"score", "85"}}));
    EXPECT_EQ(player().winningDealInfo.matchPlayed, 1U);
    EXPECT_EQ(chips(), 400U);
}

TEST_F(GameLauncherTest, ABadDealAnswerOnlyTakesTheOverlayAway) {
    // In turn an empty response, an error status with an otherwise good body, a body that is no
    // JSON, and a deck of three cards.
    for (const HttpResponse& response : {HttpResponse{}, HttpResponse{500, dealAnswer(firstGameDeal, "15").body},
                                         HttpResponse{200, "<html>"}, dealAnswer("1,2,3", "15")}) {
        tap(button(MenuTag::WinningDeal));
        answer(FakeHost::dealServer, response);
        advance(0.3f);
        EXPECT_EQ(find<BaseComponent>(), nullptr);
    }
    expectNothingLaunched();
}

TEST_F(GameLauncherTest, ALaunchEndsWithItsMenu) {
    tap(button(MenuTag::WinningDeal));
    returnToMenu();
    // The request outlives the menu and is still answered; the answer must then open no table.
    answer(FakeHost::dealServer, dealAnswer(firstGameDeal, "15"));

    chooseStake(MenuTag::Duel, "250");
    returnToMenu();
    // Longer than the 0.6 + 0.95 = 1.55 seconds within which the duel case below expects its game.
    advance(2);

    EXPECT_EQ(state(), GS_MENU);
    expectNothingLaunched();
}

TEST_F(GameLauncherTest, ADuelTakesItsStakeOnceWhenTheOpponentIsFound) {
    chooseStake(MenuTag::Duel, "250");
    EXPECT_TRUE(shows("Finding Opponent.."));
    // A second press during the search must not take the stake twice: 400 - 250 leaves 150.
    tapSprite("btn_action.png");
    advance(0.6f);
    expectNothingLaunched();

    ASSERT_TRUE(advanceTo(GS_GAME, 0.95f));
    // Runs on past the launch so that a second table, had the extra press caused one, would show
    // up in the count.
    advance(2);
    ASSERT_EQ(tables.size(), 1U);
    EXPECT_EQ(tables[0].type, GameType::Duel);
    EXPECT_TRUE(isDealOrder(tables[0].deck));
    EXPECT_EQ(tables[0].parameters, (GameParameters{{"bet", "250"}}));
    EXPECT_EQ(player().duelInfo.matchPlayed, 1U);
    EXPECT_EQ(chips(), 150U);
}

TEST_F(GameLauncherTest, ATournamentTakesItsFeeWhenOneIsFound) {
    chooseStake(MenuTag::Tournament, "50");
    EXPECT_TRUE(shows("Finding Tournament.."));
    // At 1.9 seconds the search is still on and no fee is taken; the tournament then has 3.2 more
    // seconds to open, and 400 - 50 leaves 350.
    advance(1.9f);
    expectNothingLaunched();

    ASSERT_TRUE(advanceTo(GS_TOURNAMENT, 3.2f));
    EXPECT_THAT(tournamentFees, ElementsAre(50));
    EXPECT_EQ(player().tournamentInfo.tournamentPlayed, 1U);
    EXPECT_EQ(player().tournamentInfo.totalChipPaid, 50U);
    EXPECT_EQ(chips(), 350U);
}

} // namespace
} // namespace solitaire
