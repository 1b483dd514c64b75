// The dialog behind the replay button of a classic game: deal anew, play the same deal again, or play on.
#pragma once

#include "table/ChoiceDialog.h"

namespace solitaire {

class ReplayScreen final : public ChoiceDialog {
public:
    /// `Continue` is never reported: it closes the dialog.
    enum Code { NewDeal, SameDeal, Continue };

    void initOptions();

private:
    void onOptionPressed(int code) override;
};

} // namespace solitaire
