// The monkey's own account of the chips. It works out from what the screens show what each moment should have paid or
// charged, with figures of its own, and fails the test when the player's balance says otherwise.
#pragma once

#include "support/GameHarness.h"

#include <map>
#include <set>

namespace solitaire {

class GameScene;

class Ledger {
public:
    explicit Ledger(GameHarness& game) : game_(game) {}

    /// Starts from the player's record as it is; the game has just been launched.
    void open();
    /// After every input and every frame.
    void audit();
    /// The game is about to hear that a video has been watched.
    void videoWatched() { book("video", 50); }

    /// How often each kind of entry has been made.
    const std::map<std::string, int>& entries() const { return entries_; }
    int count(const std::string& kind) const { return entries_.contains(kind) ? entries_.at(kind) : 0; }
    static std::set<std::string> kindsOfEntry();

private:
    void book(const std::string& kind, std::int64_t amount);
    void charge(const std::string& kind, std::int64_t price);

    void screenChanged();
    void auditTable(const GameScene& table);
    void auditWin(const GameScene& table);
    void auditFinal(const GameScene& table);
    void auditPurchases();
    void auditRewards();

    GameHarness& game_;
    std::map<std::string, int> entries_;
    std::int64_t balance_ = 0;

    // As they were at the last audit
    PlayerRecord record_;
    std::weak_ptr<Node> screen_;
    GAME_STATE state_ = GAME_STATE::GS_NONE;
    int daysCollected_ = 0;
    bool rated_ = false;

    int stake_ = 0;
    int matchesOfTournament_ = 0;
    /// Of the table that is showing.
    bool paid_ = false;
};

} // namespace solitaire
