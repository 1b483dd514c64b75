// The dialog behind the table's exit button: leave, deal anew or, in a classic game, play the same deal again.
#pragma once

#include "table/ChoiceDialog.h"

namespace solitaire {

class ExitScreen final : public ChoiceDialog {
public:
    enum Code { Exit, NewDeal, SameDeal };

    void initOptions(bool withReplay);
};

} // namespace solitaire
