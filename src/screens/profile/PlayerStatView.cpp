#include "screens/profile/PlayerStatView.h"

#include "core/Player.h"

namespace solitaire {
namespace {

// The record keeps no totals for duels, so each counts with these amounts, whatever the bet was.
// Wide enough that no count of games makes them wrap.
constexpr std::uint64_t countedDuelFee = 100;
constexpr std::uint64_t countedDuelPrize = 200;

} // namespace

std::vector<ModePanel::Row> PlayerStatView::rowsFor(GameType mode) const {
    const auto row = [](const char* titleKey, std::uint64_t figure) { return Row{titleKey, std::to_string(figure)}; };
    const Player& player = Player::getInstance();

    if (mode == GameType::Tournament) {
        const PlayerTournamentInfo& stats = player.tournamentInfo;
        return {
            row("STAT_TOURP", stats.tournamentPlayed), row("STAT_T1", stats.tournamentFirst),
            row("STAT_T2", stats.tournamentSecond),    row("STAT_TP", stats.totalChipPaid),
            row("STAT_TG", stats.totalChipGained),
        };
    }
    const PlayerStatInfo& stats = player.statsFor(mode);
    if (mode == GameType::Duel) {
        return {
            row("STAT_DP", stats.matchPlayed),
            row("STAT_DW", stats.matchWon),
            row("STAT_BS", stats.bestScore),
            row("STAT_TP", countedDuelFee * stats.matchPlayed),
            row("STAT_TG", countedDuelPrize * stats.matchWon),
        };
    }
    return {
        row("STAT_MP", stats.matchPlayed), row("STAT_MW", stats.matchWon), row("STAT_BS", stats.bestScore),
        row("STAT_BM", stats.bestMove),    row("STAT_BT", stats.bestTime),
    };
}

} // namespace solitaire
