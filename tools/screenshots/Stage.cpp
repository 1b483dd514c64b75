/*
 * Prepares a game with a fixed profile and drives it to a scene. The constructor stores the
 * profile and launches; openMenu then gets past the splash screen and answers the time server. The
 * methods that go to a table, a dialog or the tournament call openMenu themselves, so a caller
 * goes straight to the one it needs. Failed expectations are recorded without stopping the run.
 */
#include "screenshots/Stage.h"

#include "cards/HandFinderManager.h"
#include "cards/Shuffle.h"
#include "compete/TournamentObject.h"
#include "core/Localization.h"
#include "engine/io/UserDefaults.h"

#include <algorithm>

namespace solitaire {
namespace {

constexpr std::uint32_t dealSeed = 11;

// Adds the item only if it is absent, so a theme or deck the profile already holds isn't listed
// twice.
void own(std::vector<int>& items, int item) {
    if (std::ranges::count(items, item) == 0)
        items.push_back(item);
}

void writeProfile(Player& player, const Look& look) {
    player.generalInfo = {.chip = 2750, .name = "Robin", .avatarName = "avatar_3.png"};
    player.singleInfo = {.matchPlayed = 148, .matchWon = 97, .bestScore = 640, .bestTime = 154, .bestMove = 96};
    player.tripleInfo = {.matchPlayed = 61, .matchWon = 23, .bestScore = 585, .bestTime = 201, .bestMove = 104};
    player.winningDealInfo = {.matchPlayed = 19, .matchWon = 14, .bestScore = 655, .bestTime = 188, .bestMove = 112};
    player.duelInfo = {.matchPlayed = 42, .matchWon = 26, .bestScore = 610, .bestTime = 173, .bestMove = 109};
    player.tournamentInfo = {.tournamentPlayed = 12,
                             .tournamentFirst = 3,
                             .tournamentSecond = 2,
                             .totalChipPaid = 3000,
                             .totalChipGained = 7250};
    // Theme and deck are both selected and owned, but the background is only owned: tables stay
    // plain until a shot selects the picture.
    player.preferenceInfo.skin = look.theme;
    player.preferenceInfo.deck = look.deck;
    own(player.playerItemInfo.skins, look.theme);
    own(player.playerItemInfo.decks, look.deck);
    own(player.playerItemInfo.backgrounds, look.background);
    player.save();
}

} // namespace

Stage::Stage(Look chosen) : look(std::move(chosen)) {
    // Reads look, as chosen has been moved from. Everything up to launch() has to be in place
    // before the game starts.
    language = look.language;
    frameSize = look.size;
    fakeHost.rewardedAdAvailable = true;
    // A first launch would take deck 5 for the old seasonal gift.
    userDefaults().setBool("HalloweenRemoved", true);
    writeProfile(player(), look);
    launch();
}

void Stage::openMenu(std::chrono::minutes sinceReward) {
    using namespace std::chrono_literals;
    const auto today = std::chrono::duration_cast<std::chrono::minutes>(now);
    // Stores when the streak began, in minutes: the last reward plus one day further back, to
    // match the day count of 2. For the default 870 that is today - 870 - 1440, or 2310 minutes
    // ago.
    userDefaults().setInt("FirstDayRewardTime", static_cast<int>((today - sinceReward - 24h).count()));
    userDefaults().setInt("ConsecutiveDayCount", 2);
    EXPECT_TRUE(advanceTo(GAME_STATE::GS_MENU));
    // The server's reply repeats the minute count used above, so the time since the reward comes
    // out exact.
    EXPECT_TRUE(fakeHost.answer(FakeHost::timeServer, {200, std::to_string(today.count())}));
    advance(2);
}

void Stage::tapMenu(MenuTag tag) {
    openMenu();
    // The tag must exist on the menu screen, since the result is dereferenced.
    tap(*currentScreen().childByTag(tag));
    advance(0.6f);
}

void Stage::tapAndWait(std::string_view frame, float seconds) {
    tapSprite(frame);
    advance(seconds);
}

void Stage::openTable(GameType type, std::size_t moves) {
    openMenu();
    // Seeded after the menu has run, so random numbers drawn there can't shift the choice of deal.
    seedRandom(dealSeed);
    // Only DrawThree looks for a three-card hand; duels and winning deals use 1 like DrawOne.
    const std::uint32_t deal = HandFinderManager::findHand(type == GameType::DrawThree ? 3 : 1, true);
    root().showTable(type, dealOrder(deal), {{"bet", std::to_string(stake)}, {"score", "380"}});
    // If these moves end the game, the pause below is skipped, and a shot's own wait counts from
    // the end of play.
    play.playFromDeal(moves);
    // Until the last points scored have floated away.
    if (!play.table().gameState().gameOver)
        advance(2);
}

void Stage::enterTournament() {
    openMenu();
    root().showTournament(stake);
}

void Stage::playTournamentMatches(const std::vector<bool>& wins) {
    enterTournament();
    // With no results this only enters the tournament. After the last result it returns without
    // waiting for the bracket, which is left to the caller.
    for (const bool won : wins) {
        EXPECT_TRUE(advanceTo(GAME_STATE::GS_GAME));
        TournamentObject::getInstance().userDuelResult(won);
        play.table().quitGame(true, true);
    }
}

void Stage::await(std::string_view key) {
    EXPECT_TRUE(advanceUntil([&] { return shows(localize(key)); })) << key << " never shows";
}

} // namespace solitaire
