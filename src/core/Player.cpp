/*
 * Holds the player's record in memory and applies the results of games to it. Entering a game
 * counts it and charges the fee, finishing it updates the statistics and pays the reward, and both
 * reach the balance through `chipChanged`, which raises it to the floor, tells the observers and
 * saves. Loading and saving go through playeroperations, and the sound player reads its preference
 * from here.
 */
#include "core/Player.h"

#include "core/SoundPlayer.h"
#include "core/nameutils.h"
#include "core/playeroperations.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "services/ThirdPartyManager.h"

#include <algorithm>
#include <limits>

namespace solitaire {
namespace {

// A balance that would fall below this is raised to it: see `chipChanged`.
constexpr std::uint64_t chipFloor = 50;

// The statistics count these amounts, whatever the stake and the prize really were.
constexpr std::uint32_t countedFirstPrize = 400;
constexpr std::uint32_t countedSecondPrize = 125;

// Null for a tournament, which has no `PlayerStatInfo` of its own, and for a value that names no
// mode. Callers test for null before they count anything.
PlayerStatInfo PlayerRecord::*statsMember(GameType type) {
    switch (type) {
    case GameType::DrawOne: return &PlayerRecord::singleInfo;
    case GameType::DrawThree: return &PlayerRecord::tripleInfo;
    case GameType::Duel: return &PlayerRecord::duelInfo;
    case GameType::WinningDeal: return &PlayerRecord::winningDealInfo;
    case GameType::Tournament: break;
    }
    return nullptr;
}

/// The balance after the change, held between no chips and the most that the balance can count.
std::uint64_t saturatingSum(std::uint64_t balance, int change) {
    // Widened before the sign is turned: the lowest int, -2147483648, has no positive counterpart
    // among the ints.
    const auto size = static_cast<std::uint64_t>(change < 0 ? -static_cast<std::int64_t>(change) : change);
    if (change < 0)
        return balance > size ? balance - size : 0;
    // The balance is lowered first, so that the sum cannot wrap round to a small number. With a
    // balance 10 below the most and a change of 25, it is cut to 25 below the most, and the sum is
    // exactly the most.
    return std::min(balance, std::numeric_limits<std::uint64_t>::max() - size) + size;
}

void keepLowest(std::uint32_t& best, int result) {
    const auto value = static_cast<std::uint32_t>(result);
    // Without the test for 0, which stands for no best yet, no result could ever be lower. From 0,
    // a result of 120 is taken, then 95 replaces it, and 130 changes nothing.
    if (best == 0 || value < best)
        best = value;
}

void countWin(PlayerStatInfo& stats, int score, int moves, int time) {
    ++stats.matchWon;
    stats.bestScore = std::max(stats.bestScore, static_cast<std::uint32_t>(score));
    keepLowest(stats.bestMove, moves);
    keepLowest(stats.bestTime, time);
}

/// A fresh record takes what it owns from the settings, and only one that is not stored should.
PlayerRecord storedOrFresh() {
    auto stored = playeroperations::player();
    return stored ? std::move(*stored) : PlayerRecord::fresh();
}

void logGameEvent(const char* action, const char* label) {
    ThirdPartyManager::logEvent("GAME_EVENT", action, label);
}

} // namespace

Player::Player() : PlayerRecord(storedOrFresh()) {}

Player& Player::getInstance() {
    return singleton<Player>();
}

void Player::updatePlayerInfo(std::string_view profile) {
    // Asks the file, not the loaded record: that one may be a fresh record that has never been
    // written.
    if (playeroperations::player()) {
        logProblem("a profile is stored already: the one handed over is refused");
        return;
    }
    if (!playeroperations::parse(profile)) {
        logProblem("the profile handed over cannot be read: it is ignored");
        return;
    }
    playeroperations::store(profile);
    // Without a stored profile, a loaded record is a fresh one: it would replace the stored profile at its next save.
    // It becomes what its next load would make of the stored text.
    auto* loaded = existingSingleton<Player>();
    // `profileIn` also turns down a text of 100 bytes or fewer, which `parse` alone may accept;
    // the loaded record then stays as it is.
    if (const auto restored = playeroperations::profileIn(profile); loaded && restored) {
        // Only the record part is assigned, so the observers attached to the player stay attached.
        static_cast<PlayerRecord&>(*loaded) = *restored;
        // Comes after the assignment, because it reads the sound preference from the record just
        // replaced.
        SoundPlayer::getInstance().applyPreference();
        loaded->notify();
    }
}

void Player::save() const {
    playeroperations::store(playeroperations::createJsonObject(*this));
}

// The fallback lets a tournament's matches be measured against the duels' numbers.
// `playerEnteredGame` and `updatePlayerStats` handle tournaments before they come here, so they do
// not count them as duels.
PlayerStatInfo& Player::statsFor(GameType type) {
    const auto member = statsMember(type);
    return member ? this->*member : duelInfo;
}

const PlayerStatInfo& Player::statsFor(GameType type) const {
    const auto member = statsMember(type);
    return member ? this->*member : duelInfo;
}

bool Player::isKept() const {
    return playeroperations::isKept();
}

int Player::selectedDeck() const {
    const int deck = preferenceInfo.deck;
    // A stored 0 or 7 gives deck 2. The preference itself is not corrected.
    return deck >= 1 && deck <= nameutils::deckCount ? deck : PlayerPreferenceInfo::defaultDeck;
}

void Player::chipChanged(int change) {
    // The event tells that chips were added to reach the floor. From 100, a change of -80 leaves
    // 20, which becomes 50 and is logged; from 130 it leaves exactly 50, and nothing is logged.
    const std::uint64_t sum = saturatingSum(generalInfo.chip, change);
    generalInfo.chip = std::max(sum, chipFloor);
    if (sum < chipFloor)
        ThirdPartyManager::logEvent("CHIP_EVENT", "Chip_Zero", "added");
    // Comes after the balance is set, so that observers read the new one.
    notify();
    save();
}

void Player::playerEnteredGame(GameType type, int fee) {
    SoundPlayer::playSound(SoundNames::EnterGame);
    if (type == GameType::Tournament) {
        ++tournamentInfo.tournamentPlayed;
        tournamentInfo.totalChipPaid += static_cast<std::uint32_t>(fee);
        logGameEvent("Game Begin", modeLabel(type));
    } else if (statsMember(type)) {
        ++statsFor(type).matchPlayed;
        logGameEvent("Game Begin", modeLabel(type));
    }
    if (isMatch(type))
        chipChanged(-fee);
    logInfo("entry fee %d", fee);
    // `chipChanged` has saved already for a duel or a tournament, but the other modes skip it, and
    // their raised `matchPlayed` is written only here.
    save();
}

void Player::updatePlayerStats(GameType type, int score, int moves, int time, bool win, int reward) {
    logInfo("update stats type: %d | %d %d %d | iswin: %d rew: %d", static_cast<int>(type), score, moves, time, win,
            reward);
    if (type == GameType::Tournament) {
        recordTournament(score, time, reward);
    } else if (statsMember(type) && win) {
        // Counted before it is paid: paying notifies and saves, so observers and the file get the
        // win together with its reward.
        countWin(statsFor(type), score, moves, time);
        rewardWin(type, modeLabel(type), reward);
    } else if (statsMember(type)) {
        // A lost game moves no counter, as entering it has already raised `matchPlayed`.
        logGameFail(type);
    }
    save();
}

void Player::changeNameAndAvatar(std::string name, std::string avatarName) {
    generalInfo.name = std::move(name);
    generalInfo.avatarName = std::move(avatarName);
    // Observers are not told of the new name here; their next update comes with a chip change or
    // with a profile handed over.
    save();
}

void Player::recordTournament(int firstPlaces, int secondPlaces, int reward) {
    const auto firsts = static_cast<std::uint32_t>(firstPlaces);
    const auto seconds = static_cast<std::uint32_t>(secondPlaces);
    tournamentInfo.tournamentFirst += firsts;
    tournamentInfo.tournamentSecond += seconds;
    // The fixed amounts go into the statistics, while `reward` goes into the balance: a first
    // place adds 400 here even if it pays something else.
    tournamentInfo.totalChipGained += countedFirstPrize * firsts + countedSecondPrize * seconds;

    // With 0 and 0 the tournament was lost: the totals stay as they are, nothing is paid and no
    // event is sent.
    if (firstPlaces == 1) {
        rewardWin(GameType::Tournament, "Tournament Won", reward);
        celebrateWin();
    } else if (secondPlaces == 1) {
        chipChanged(reward);
        logGameEvent("Game Success", "Tournament Second");
    }
}

void Player::rewardWin(GameType type, const char* label, int reward) {
    // The chip change may log an event too; Draw Three has its win before it.
    const auto logWinIf = [label](bool now) {
        if (now)
            logGameEvent("Game Success", label);
    };

    // Exactly one of the two calls logs, so each win gives one event: Draw Three logs it here, the
    // other types after the payment.
    logWinIf(type == GameType::DrawThree);
    chipChanged(reward);
    logWinIf(type != GameType::DrawThree);
}

void logGameFail(GameType type) {
    logGameEvent("Game Fail", modeLabel(type));
}

void celebrateWin() {
    ThirdPartyManager::showReview();
    SoundPlayer::playSound(SoundNames::WinEffect);
}

} // namespace solitaire
