/*
 * Lists the options in the order of Code, so that a button's index is its code.
 */
#include "table/ExitScreen.h"

#include "table/captions.h"

#include <array>

namespace solitaire {

void ExitScreen::initOptions(bool withReplay) {
    constexpr std::array options{Option{"RS_EXIT", "btn_p_exit.png", exitCaptionColor}, newGameOption, replayOption};
    build(std::span(options).first(withReplay ? 3 : 2));
}

} // namespace solitaire
