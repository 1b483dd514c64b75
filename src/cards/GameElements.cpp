/*
 * Keeps the counters and reports their changes to the delegate, except those made by `restore`.
 * The scheduler calls `update` every frame; with the timer active, the frame times add up to a
 * second, which raises the time, and each tenth second costs two points through `addPoints`.
 */
#include "cards/GameElements.h"

#include <algorithm>

namespace solitaire {
namespace {

constexpr int secondsPerPenalty = 10;
constexpr int timePenalty = -2;

} // namespace

GameElements::GameElements(GameElementsDelegate& delegate)
    : delegate_(delegate), clock_(scheduler().everyFrame([this](float seconds) { update(seconds); })) {}

void GameElements::setTimerActive(bool active) {
    timerActive_ = active;
    // Stopping the timer drops the part of a second gathered so far.
    if (!active)
        accumulator_ = 0;
}

void GameElements::addPoints(int points) {
    score_ = std::max(0, score_ + points);
    delegate_.scoreChanged(score_);
}

void GameElements::countMove(int points) {
    addPoints(points);
    delegate_.movesChanged(++moves_);
}

void GameElements::reset() {
    // All three are 0 before the first report, so a delegate that reads the others meanwhile sees
    // no old value.
    restore(0, 0, 0);
    delegate_.scoreChanged(score_);
    delegate_.timesChanged(times_);
    delegate_.movesChanged(moves_);
}

void GameElements::restore(int score, int moves, int times) {
    score_ = score;
    moves_ = moves;
    times_ = times;
}

void GameElements::update(float seconds) {
    if (!timerActive_)
        return;
    accumulator_ += seconds;
    if (accumulator_ < 1)
        return;

    accumulator_ = 0;
    delegate_.timesChanged(++times_);
    if (times_ % secondsPerPenalty == 0)
        addPoints(timePenalty);
}

} // namespace solitaire
