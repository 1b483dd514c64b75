// Ends a duel or a tournament match. The side that finishes first gives the other fifteen seconds; then the scores
// decide. A match is decided or abandoned once, and whatever comes after that changes nothing.
#pragma once

#include "table/GameState.h"

#include <cstdint>
#include <string>

namespace solitaire {

class GameScene;
class HudButtons;
class InfoLabel;
class TableDialogs;

class MatchReferee {
public:
    MatchReferee(GameScene& table, GameState& state, HudButtons& buttons, InfoLabel& infoLabel, TableDialogs& dialogs)
        : table_(table), state_(state), buttons_(buttons), infoLabel_(infoLabel), dialogs_(dialogs) {}

    /// The player has completed the deal, conceded or run out of time.
    void playerFinishedGame();
    void aiFinishedGame(int score);
    /// Stops the player and the countdown. A match that has no result by now gets none.
    void close();

    /// Counts in every mode. True for every fifteenth failure, however far apart they were.
    bool countFailedCheck();
    void lostConnection();
    void timeElapsedInBg(std::uint64_t seconds);

private:
    void checkGameStateForDuel();
    void startCountdown();
    void decreaseTimer();
    std::string countdownText() const;
    void decide();
    void recordResult(bool won);

    GameScene& table_;
    GameState& state_;
    HudButtons& buttons_;
    InfoLabel& infoLabel_;
    TableDialogs& dialogs_;
    bool closed_ = false;
    int countdown_ = 0;
    int failedChecks_ = 0;
};

} // namespace solitaire
