// The profile's panel of the player's figures in each mode.
#pragma once

#include "screens/profile/ModePanel.h"

namespace solitaire {

class PlayerStatView final : public ModePanel {
public:
    using ModePanel::ModePanel;

protected:
    std::vector<Row> rowsFor(GameType mode) const override;
};

} // namespace solitaire
