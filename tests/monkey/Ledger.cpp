/*
 * Keeps a second chip balance beside the game's and compares the two at each audit. An audit sets
 * the present state against the one remembered from the audit before, books what the differences
 * should have paid or cost, checks the total and then remembers the new state. open() has to come
 * first to set the starting point. Screen changes are handled before the table, because they set
 * the stake and clear the paid mark that the table's checks rely on.
 */
#include "Ledger.h"

#include "compete/SolitaireAIView.h"
#include "compete/TournamentObject.h"
#include "engine/io/UserDefaults.h"
#include "table/GameScene.h"
#include "table/WinScreen.h"

namespace solitaire {
namespace {

using enum GAME_STATE;

constexpr std::int64_t lowestBalance = 50;

int daysCollected() {
    return userDefaults().getInt("ConsecutiveDayCount");
}

bool hasRated() {
    return userDefaults().getBool("IR_UserRated");
}

// A tie counts for the player. The table must have a rival, as aiView() is used unchecked.
bool leadsRival(const GameScene& table) {
    return table.cardManager().score() >= table.aiView()->cardManager().score();
}

// A classic game only has to be solved; the other kinds must also beat the target, and equalling
// it is not enough.
bool isWonAlone(const GameScene& table) {
    const CardManager& board = table.cardManager();
    return !table.aiView() && board.isWon() &&
           (isClassic(board.gameType()) || board.score() > table.gameState().scoreToBeat);
}

/// What a mode pays for a win, and the statistics that the win is measured against.
std::pair<int, PlayerStatInfo> termsOf(GameType type, int stake, const PlayerRecord& record) {
    switch (type) {
    case GameType::DrawOne: return {25, record.singleInfo};
    case GameType::DrawThree: return {40, record.tripleInfo};
    case GameType::WinningDeal: return {50, record.winningDealInfo};
    // A duel pays back double: a stake of 250 was charged at the start and a win books 500.
    // Tournament games do not come here, since auditTable sends them to auditFinal.
    default: return {2 * stake, record.duelInfo};
    }
}

int recordsSet(const CardManager& board, const PlayerStatInfo& best) {
    // With no earlier win there is nothing to compare with, so score, time and moves all count as
    // records.
    if (best.matchWon == 0)
        return 3;
    // Ties set no record. A score of 700 against 650, an equal time and 90 moves against 95 make
    // two.
    return std::cmp_greater(board.score(), best.bestScore) + std::cmp_less(board.time(), best.bestTime) +
           std::cmp_less(board.move(), best.bestMove);
}

} // namespace

// The names must be spelt as book() receives them; those ending in "won" are put together in
// auditWin from the mode's label.
std::set<std::string> Ledger::kindsOfEntry() {
    return {"Draw One won", "Draw Three won", "Winning Deal won", "Duel won", "stake",
            "fee",          "first prize",    "second prize",     "colour",   "deck",
            "background",   "daily reward",   "rating",           "video"};
}

// The entries are not cleared, so their counts add up over several launches. The emptied screen_
// makes the next audit treat the current screen as new.
void Ledger::open() {
    record_ = GameHarness::player();
    balance_ = static_cast<std::int64_t>(record_.generalInfo.chip);
    daysCollected_ = daysCollected();
    rated_ = hasRated();
    screen_.reset();
    state_ = GS_NONE;
    paid_ = false;
}

void Ledger::audit() {
    // The weak pointer of a destroyed screen locks to null, so a new screen is noticed even if it
    // sits at the old address.
    if (screen_.lock().get() != game_.root().currentScreen())
        screenChanged();
    if (const auto* table = game_.screen<GameScene>())
        auditTable(*table);
    auditPurchases();
    auditRewards();

    EXPECT_EQ(GameHarness::chips(), static_cast<std::uint64_t>(balance_));
    // Replaced last, because the win and purchase checks need the record as it was before the
    // change.
    record_ = GameHarness::player();
}

void Ledger::book(const std::string& kind, std::int64_t amount) {
    ++entries_[kind];
    // The balance never drops below the floor: 60 less a stake of 50 would leave 10 and becomes
    // 50.
    balance_ = std::max(balance_ + amount, lowestBalance);
}

void Ledger::charge(const std::string& kind, std::int64_t price) {
    EXPECT_LE(price, balance_) << "the " << kind << " was not covered";
    book(kind, -price);
}

// Games

void Ledger::screenChanged() {
    paid_ = false;

    const auto chargeEntry = [this](const std::string& kind, int stake) {
        EXPECT_THAT(stake, testing::AnyOf(50, 250, 1000));
        // The amount is kept as well as charged, since the prizes are worked out from it later.
        charge(kind, stake_ = stake);
    };
    const auto* table = game_.screen<GameScene>();
    if (table && table->gameState().gameType == GameType::Duel) {
        chargeEntry("stake", table->gameState().bet);
    } else if (table && table->gameState().gameType == GameType::Tournament) {
        EXPECT_LE(++matchesOfTournament_, 3);
    } else if (game_.state() == GS_TOURNAMENT && state_ == GS_MENU) {
        // state_ still holds the state before the change, so the fee is charged on the way in from
        // the menu and not on returning from a match.
        chargeEntry("fee", TournamentObject::getInstance().fee);
        matchesOfTournament_ = 0;
    }
    screen_ = game_.root().currentScreen()->weak_from_this();
    state_ = game_.state();
}

void Ledger::auditTable(const GameScene& table) {
    // A finished table stays up for many audits; paid_ makes sure that it is booked once.
    if (paid_ || !table.gameState().gameOver)
        return;
    // A game played alone is paid as it ends, even if auto-complete finishes it while another deal is sought; a duel
    // as its result shows.
    if (table.gameState().gameType == GameType::Tournament)
        auditFinal(table);
    else if (isWonAlone(table) || game_.find<WinScreen>())
        auditWin(table);
}

void Ledger::auditWin(const GameScene& table) {
    const CardManager& board = table.cardManager();
    EXPECT_TRUE(table.aiView() ? leadsRival(table) : isWonAlone(table)) << "a game that was not won was paid";
    const auto [reward, best] = termsOf(board.gameType(), stake_, record_);
    // A first win at Draw One books 25 + 3 * 20 = 85; a duel at stake 250 with one record books
    // 520.
    book(modeLabel(board.gameType()) + std::string(" won"), reward + 20 * recordsSet(board, best));
    paid_ = true;
}

void Ledger::auditFinal(const GameScene& table) {
    // Returning without setting paid_ lets later audits look again until the tournament is marked
    // as finished.
    if (matchesOfTournament_ < 3 || !TournamentObject::getInstance().isFinished())
        return;
    if (leadsRival(table))
        book("first prize", 8 * stake_);
    else
        book("second prize", 5 * stake_ / 2);
    paid_ = true;
}

// Everything else

void Ledger::auditPurchases() {
    const auto audit = [this](const char* kind, std::vector<int> PlayerItemInfo::*list, int price) {
        const std::vector<int>& before = record_.playerItemInfo.*list;
        const std::vector<int>& after = GameHarness::player().playerItemInfo.*list;
        if (after == before)
            return;
        // Allows one purchase per list between two audits, with the new item at the end. A failure
        // leaves only the lambda, so the other lists are still checked.
        ASSERT_EQ(after.size(), before.size() + 1);
        EXPECT_THAT(before, testing::Not(testing::Contains(after.back())));
        charge(kind, price);
    };
    audit("colour", &PlayerItemInfo::skins, 3000);
    audit("deck", &PlayerItemInfo::decks, 5000);
    audit("background", &PlayerItemInfo::backgrounds, 2500);
}

void Ledger::auditRewards() {
    // The exchange stores the new count and hands back the old one, and only growth is booked.
    // Going from 3 to 4 days pays 400; from the fifth day on it stays at 500.
    if (const int before = std::exchange(daysCollected_, daysCollected()); daysCollected_ > before)
        book("daily reward", 100 * std::min(daysCollected_, 5));
    if (const bool before = std::exchange(rated_, hasRated()); rated_ && !before)
        book("rating", 100);
}

} // namespace solitaire
