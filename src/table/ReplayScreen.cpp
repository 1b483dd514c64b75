/*
 * Fills the dialog with three options, closes it itself for Continue and leaves other codes to the
 * base class.
 */
#include "table/ReplayScreen.h"

#include <array>

namespace solitaire {

void ReplayScreen::initOptions() {
    build(std::array{newGameOption, replayOption, Option{"RS_CONTINUE", "btn_p_continue.png"}});
}

void ReplayScreen::onOptionPressed(int code) {
    if (code == Continue)
        removeFromParent();
    else
        ChoiceDialog::onOptionPressed(code);
}

} // namespace solitaire
