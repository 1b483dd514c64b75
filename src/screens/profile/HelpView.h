// The profile's panel of what each mode costs and pays at the smallest stake, and whether it needs the internet.
#pragma once

#include "screens/profile/ModePanel.h"

namespace solitaire {

class HelpView final : public ModePanel {
public:
    using ModePanel::ModePanel;

    void buttonClicked(int index) override;

protected:
    std::vector<Row> rowsFor(GameType mode) const override;
};

} // namespace solitaire
