/*
 * Supplies ModePanel with fixed rows for each mode; the panel does the drawing and remembers the
 * tab.
 */
#include "screens/profile/HelpView.h"

#include "core/Localization.h"

namespace solitaire {

std::vector<ModePanel::Row> HelpView::rowsFor(GameType mode) const {
    // The value is localized here, as ModePanel translates only the titles.
    const Row internet{"HELP_INT", localize(isClassic(mode) ? "HELP_NO" : "HELP_YES")};
    // Fills up the modes with a single prize to the tournament's four rows. ModePanel keeps its
    // labels, so a shorter list would leave the last mode's text standing.
    const Row blank{"HELP_", localize("HELP_")};
    // clang-format off
    switch (mode) {
    case GameType::DrawOne:     return {{"HELP_FEE", "0"},  {"HELP_REWARD", "25"},  internet, blank};
    case GameType::DrawThree:   return {{"HELP_FEE", "0"},  {"HELP_REWARD", "40"},  internet, blank};
    case GameType::WinningDeal: return {{"HELP_FEE", "0"},  {"HELP_REWARD", "50"},  internet, blank};
    case GameType::Duel:        return {{"HELP_FEE", "50"}, {"HELP_REWARD", "100"}, internet, blank};
    case GameType::Tournament:  return {{"HELP_FEE", "50"}, {"HELP_T1", "400"}, {"HELP_T2", "125"}, internet};
    }
    // clang-format on
    return {};
}

void HelpView::buttonClicked(int index) {
    logInfo("help view fill for stats %d", index);
    ModePanel::buttonClicked(index);
}

} // namespace solitaire
