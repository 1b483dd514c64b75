// The three counters of a game, and the clock that drives the time and wears the score down.
#pragma once

#include "engine/app/Scheduler.h"
#include "services/Prelude.h"

namespace solitaire {

class GameElementsDelegate {
public:
    virtual void scoreChanged(int score) = 0;
    virtual void movesChanged(int moves) = 0;
    virtual void timesChanged(int seconds) = 0;

protected:
    ~GameElementsDelegate() = default;
};

class GameElements {
public:
    explicit GameElements(GameElementsDelegate& delegate);
    GameElements(const GameElements&) = delete;
    GameElements& operator=(const GameElements&) = delete;

    int score() const { return score_; }
    int moves() const { return moves_; }
    int times() const { return times_; }
    bool timerActive() const { return timerActive_; }
    void setTimerActive(bool active);

    /// The score never falls below 0.
    void addPoints(int points);
    void countMove(int points);
    /// Back to 0, with a report of each counter.
    void reset();
    /// Reports nothing.
    void restore(int score, int moves, int times);

private:
    void update(float seconds);

    GameElementsDelegate& delegate_;
    int score_ = 0;
    int moves_ = 0;
    int times_ = 0;
    bool timerActive_ = false;
    float accumulator_ = 0;
    Scheduler::Subscription clock_;
};

} // namespace solitaire
