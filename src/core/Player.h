// The one local player. The record is loaded on first use and saved whole after every change: the operations here do
// that themselves, and whoever changes a member in place calls `save`. Observers are told of every chip change.
#pragma once

#include "core/GameType.h"
#include "core/PlayerRecord.h"
#include "engine/base/Subject.h"

#include <string>
#include <string_view>

namespace solitaire {

class Player final : public PlayerRecord, public Subject {
public:
    static Player& getInstance();
    /// Loads the stored profile, or starts a fresh one. Nothing is written.
    Player();

    /// Stores a profile that the app hands over, unless one is stored already. A record that has been loaded by then
    /// takes the profile's values, and its observers are told. Main thread.
    static void updatePlayerInfo(std::string_view profile);

    void save() const;
    /// Whether the saves reach the disk: not while the file is left alone, as after a read that failed, when what
    /// changes lasts only as long as the run. Nothing may then be spent that the next run would give again.
    bool isKept() const;

    /// Tournaments count in `tournamentInfo`; their single matches are measured against the duels' statistics.
    PlayerStatInfo& statsFor(GameType type);
    const PlayerStatInfo& statsFor(GameType type) const;
    /// The deck to show, from 1 to 5, whatever the preference holds.
    int selectedDeck() const;

    /// The balance never ends below 50. Callers check that a charge is covered.
    void chipChanged(int change);
    /// Counts the game; only duels and tournaments charge the fee.
    void playerEnteredGame(GameType type, int fee);
    /// A won game is counted and paid at once; its result screen celebrates it later with `celebrateWin`. For a
    /// tournament, which has no such screen, `score` is 1 for first place and `time` is 1 for second place; `win` is
    /// not read, and first place is celebrated here.
    void updatePlayerStats(GameType type, int score, int moves, int time, bool win, int reward);
    void changeNameAndAvatar(std::string name, std::string avatarName);

private:
    void recordTournament(int firstPlaces, int secondPlaces, int reward);
    void rewardWin(GameType type, const char* label, int reward);
};

/// The analytics event of a game that is lost or given up.
void logGameFail(GameType type);
/// The rating prompt, if its limits allow, and the win sound: what follows a win once the player sees it.
void celebrateWin();

} // namespace solitaire
