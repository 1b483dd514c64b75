/*
 * Keeps the bracket as a list of contestants by slot, with the player in slot 0, and fills its
 * open slots over time. A per-frame timer takes slots from pending_ one by one; when none is left
 * it stops and announces the stage. The screen then has the match played, and userDuelResult
 * brings its outcome back, which either ends the tournament or opens the next stage and starts the
 * timer again. All of it lives in one shared object, so it outlasts the screens that show it.
 */
#include "compete/TournamentObject.h"

#include "core/Player.h"
#include "core/nameutils.h"
#include "engine/base/Random.h"
#include "engine/base/Singleton.h"

namespace solitaire {
namespace {

// Something happens when the timer passes 5 or 6 seconds; these are the values that it starts from.
constexpr float timerAtStart = 2;
constexpr float timerAfterMatch = 0;
constexpr float timerAfterEvent = 2.5f;

std::string randomName(bool female) {
    return female ? nameutils::getFemaleName() : nameutils::getMaleName();
}

Contestant earlyEntrant() {
    const bool female = randomBool();
    return {randomName(female), nameutils::avatars()[2 * randomInt(0, 5) + (female ? 0 : 1)]};
}

Contestant lateEntrant() {
    const bool female = randomBool();
    return {randomName(female), nameutils::avatars()[female ? randomInt(0, 2) : randomInt(3, 5)]};
}

} // namespace

TournamentObject& TournamentObject::getInstance() {
    return singleton<TournamentObject>();
}

void TournamentObject::startNewTournament() {
    reset();
    // Gives all 14 slots the open placeholder, so that later steps can assign to a slot by index.
    players_.resize(bracket::slotCount);
    players_.front() = {"you", nameutils::avatarOrFirst(Player::getInstance().generalInfo.avatarName)};
    for (std::size_t slot = 1; slot < bracket::entrantCount; ++slot) {
        if (const bool absent = randomBool(); absent)
            pending_.push_back(slot);
        else
            players_[slot] = earlyEntrant();
    }
    if (delegate)
        delegate->tournamentStarted(players_);
    // Needed even if nobody is absent, since the timer is what announces the stage.
    startSimulation(timerAtStart);
}

void TournamentObject::reset() {
    state_ = TournamentState::QuarterFinal;
    status_ = TournamentStatus::Running;
    players_.clear();
    pending_.clear();
    eliminated_.clear();
    simulation_.reset();
}

// The other contestants

void TournamentObject::startSimulation(float headStart) {
    timer_ = headStart;
    simulation_ = scheduler().everyFrame([this](float seconds) { update(seconds); });
}

void TournamentObject::update(float seconds) {
    timer_ += seconds;
    // The limit is drawn anew each frame: past 5 seconds a frame has an even chance to go on, past
    // 6 it is certain. The first event thus comes about 3 seconds after a start at 2, and later
    // ones about 2.5 seconds apart.
    if (timer_ <= static_cast<float>(randomInt(5, 6)))
        return;
    timer_ = timerAfterEvent;

    if (!pending_.empty()) {
        const std::size_t slot = pending_.back();
        pending_.pop_back();
        fillPendingSlot(slot);
    }
    // Checked after the fill, so the last arrival and the announcement fall in the same frame.
    if (pending_.empty()) {
        simulation_.reset();
        if (delegate)
            delegate->tournamentNewStageIsAvailable(state_);
    }
}

void TournamentObject::fillPendingSlot(std::size_t slot) {
    const bool isEntrant = slot < bracket::entrantCount;
    if (isEntrant)
        players_[slot] = lateEntrant();
    else
        simulateMatchFor(slot);

    if (delegate)
        delegate->newPlayerComesToTournament(slot, players_[slot]);
    if (delegate && !isEntrant)
        delegate->eliminatedIndicesUpdated(eliminated_);
}

void TournamentObject::advance(std::size_t winner) {
    // Winner 5 is copied to slot 8 + 2 = 10 and slot 4 goes out; winner 10 reaches slot 13 and 11
    // goes out.
    players_[bracket::entrantCount + winner / 2] = players_[winner];
    eliminated_.push_back(bracket::opponentOf(winner));
}

void TournamentObject::simulateMatchFor(std::size_t slot) {
    // Both contenders must be known already: slot 11 is played for by 6 and 7.
    advance(bracket::firstContender(slot) + (randomBool() ? 1 : 0));
}

// The player's matches

void TournamentObject::userDuelResult(bool won) {
    // A reset leaves the status at Running, so only the empty list tells that there is no
    // tournament.
    if (players_.empty() || isFinished())
        return;
    if (state_ == TournamentState::Final) {
        endFinal(won);
    } else if (!won) {
        // Past the first stage, or the bracket screen would start a new tournament in place of showing the loss.
        state_ = TournamentState::SemiFinal;
        status_ = TournamentStatus::Lost;
    } else if (state_ == TournamentState::QuarterFinal) {
        winQuarterFinal();
    } else {
        winSemiFinal();
    }
}

void TournamentObject::winQuarterFinal() {
    advance(playerSlot(state_));
    state_ = TournamentState::SemiFinal;
    // The player now holds slot 8, which leaves 9, 10 and 11 to be decided, at once or by the
    // timer.
    for (std::size_t slot = playerSlot(state_) + 1; slot < bracket::playerFinalist; ++slot) {
        if (const bool stillPlaying = randomBool(); stillPlaying)
            pending_.push_back(slot);
        else
            simulateMatchFor(slot);
    }
    startSimulation(timerAfterMatch);
}

void TournamentObject::winSemiFinal() {
    advance(playerSlot(state_));
    state_ = TournamentState::Final;
    // Slots 10 and 11 are filled by now, because the semi-final is announced only once nothing is
    // pending.
    simulateMatchFor(bracket::rivalFinalist);
    startSimulation(timerAfterMatch);
}

void TournamentObject::endFinal(bool won) {
    status_ = won ? TournamentStatus::First : TournamentStatus::Second;
    // A fee of 5 pays 40 for the first place and 12 for the second, as the cast drops the half.
    const int prize = won ? firstPrizeFactor * fee : static_cast<int>(secondPrizeFactor * fee);
    Player::getInstance().updatePlayerStats(GameType::Tournament, won ? 1 : 0, 0, won ? 0 : 1, false, prize);
}

} // namespace solitaire
