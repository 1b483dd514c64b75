// The knock-out tournament of eight. The player's own matches are played on the table; everything else is simulated
// here, at a pace that lets the bracket screen show it happening. It is never saved.
#pragma once

#include "engine/app/Scheduler.h"
#include "services/Prelude.h"

#include <string>
#include <vector>

namespace solitaire {

/// The places of the bracket. Slots 2k and 2k + 1 play each other for slot 8 + k; 12 and 13 play the final.
namespace bracket {

constexpr std::size_t slotCount = 14;
constexpr std::size_t entrantCount = 8;
constexpr std::size_t playerFinalist = 12;
constexpr std::size_t rivalFinalist = 13;

/// The first of the two slots that play for this one.
constexpr std::size_t firstContender(std::size_t slot) {
    return 2 * (slot - entrantCount);
}

constexpr std::size_t opponentOf(std::size_t slot) {
    return slot ^ 1;
}

} // namespace bracket

enum class TournamentState { QuarterFinal = 1, SemiFinal, Final };
enum class TournamentStatus { Running = 1, Lost, First, Second };

/// Where the player stands in the bracket during a stage.
constexpr std::size_t playerSlot(TournamentState stage) {
    switch (stage) {
    case TournamentState::QuarterFinal: return 0;
    case TournamentState::SemiFinal: return bracket::entrantCount;
    case TournamentState::Final: break;
    }
    return bracket::playerFinalist;
}

/// The initial values stand for a slot that is still open.
struct Contestant {
    std::string name = "...";
    std::string avatar = "icon_question.png";

    friend bool operator==(const Contestant&, const Contestant&) = default;
};

class TournamentDelegate {
public:
    virtual void tournamentStarted(const std::vector<Contestant>& players) = 0;
    /// A late entrant, or the winner of a simulated quarter-final.
    virtual void newPlayerComesToTournament(std::size_t slot, const Contestant& player) = 0;
    virtual void tournamentNewStageIsAvailable(TournamentState stage) = 0;
    /// The whole list, after a new entry.
    virtual void eliminatedIndicesUpdated(const std::vector<std::size_t>& slots) = 0;

protected:
    ~TournamentDelegate() = default;
};

class TournamentObject {
public:
    static constexpr int firstPrizeFactor = 8;
    static constexpr double secondPrizeFactor = 2.5;

    static TournamentObject& getInstance();

    /// Kept across resets.
    int fee = 0;
    TournamentDelegate* delegate = nullptr;

    void startNewTournament();
    /// The result of the player's match; the final pays its prize. Ignored unless a tournament is running.
    void userDuelResult(bool won);
    /// Forgets the tournament and stops its simulation.
    void reset();

    TournamentState state() const { return state_; }
    TournamentStatus status() const { return status_; }
    bool isFinished() const { return status_ != TournamentStatus::Running; }
    /// By slot; empty after a reset.
    const std::vector<Contestant>& players() const { return players_; }
    /// In the order of going out.
    const std::vector<std::size_t>& eliminated() const { return eliminated_; }

private:
    void startSimulation(float headStart);
    void update(float seconds);
    void fillPendingSlot(std::size_t slot);

    void advance(std::size_t winner);
    void simulateMatchFor(std::size_t slot);
    void winQuarterFinal();
    void winSemiFinal();
    void endFinal(bool won);

    TournamentState state_ = TournamentState::QuarterFinal;
    TournamentStatus status_ = TournamentStatus::Running;
    std::vector<Contestant> players_;
    std::vector<std::size_t> eliminated_;
    /// The slots that the simulation has yet to fill, from the back.
    std::vector<std::size_t> pending_;
    float timer_ = 0;
    Scheduler::Subscription simulation_;
};

} // namespace solitaire
