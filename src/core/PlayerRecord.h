// Everything that is kept about the player, as plain data. The initial values are those of a new player.
#pragma once

#include "services/Prelude.h"

#include <cstdint>
#include <string>
#include <vector>

namespace solitaire {

struct PlayerGeneralInfo {
    std::uint64_t chip = 400;
    std::string name = "Player";
    std::string avatarName = "avatar_0.png";

    friend bool operator==(const PlayerGeneralInfo&, const PlayerGeneralInfo&) = default;
};

/// The statistics of one mode. A best of 0 means that there is none yet.
struct PlayerStatInfo {
    std::uint32_t matchPlayed = 0;
    std::uint32_t matchWon = 0;
    std::uint32_t bestScore = 0;
    std::uint32_t bestTime = 0; ///< In seconds.
    std::uint32_t bestMove = 0;

    friend bool operator==(const PlayerStatInfo&, const PlayerStatInfo&) = default;
};

struct PlayerTournamentInfo {
    std::uint32_t tournamentPlayed = 0;
    std::uint32_t tournamentFirst = 0;
    std::uint32_t tournamentSecond = 0;
    std::uint32_t totalChipPaid = 0;
    std::uint32_t totalChipGained = 0;

    friend bool operator==(const PlayerTournamentInfo&, const PlayerTournamentInfo&) = default;
};

/// What the player owns, in the order of gaining it.
struct PlayerItemInfo {
    std::vector<int> skins{0, 1};
    std::vector<int> decks{1, 2, 3};
    std::vector<int> backgrounds{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

    /// The free items, and those that earlier versions recorded as bought in the user defaults.
    static PlayerItemInfo fromUserDefaults();

    friend bool operator==(const PlayerItemInfo&, const PlayerItemInfo&) = default;
};

struct PlayerPreferenceInfo {
    static constexpr int defaultDeck = 2;

    bool sound = true;
    bool leftHanded = false;
    int deck = defaultDeck; ///< As stored; `Player::selectedDeck` is the one to show.
    int skin = 0;
    int background = 0;

    /// The settings as earlier versions kept them.
    static PlayerPreferenceInfo fromUserDefaults();

    friend bool operator==(const PlayerPreferenceInfo&, const PlayerPreferenceInfo&) = default;
};

struct PlayerRecord {
    PlayerGeneralInfo generalInfo;
    PlayerStatInfo duelInfo;
    PlayerStatInfo singleInfo;
    PlayerStatInfo tripleInfo;
    PlayerStatInfo winningDealInfo;
    PlayerStatInfo dailyChallengeInfo; ///< No mode counts here; it is only carried along.
    PlayerTournamentInfo tournamentInfo;
    PlayerItemInfo playerItemInfo;
    PlayerPreferenceInfo preferenceInfo;

    /// The record of a player without a stored profile.
    static PlayerRecord fresh();

    friend bool operator==(const PlayerRecord&, const PlayerRecord&) = default;
};

} // namespace solitaire
