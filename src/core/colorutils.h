// The colours of the four themes. All but the last three follow the player's current theme.
#pragma once

#include "engine/base/Color.h"
#include "services/Prelude.h"

namespace solitaire::colorutils {

Color appBGColor();
Color appPopUpBGColor();
/// The backdrop that dims the screen behind a popup.
Color baseComponentColor();
Color simpleHeaderColor();
Color switchBackColor();
Color switchPadColor();

/// The swatch of a theme: 0 teal, 1 dark grey, 2 green, 3 red. Any other number is teal.
Color getSkinColor(int skin);

/// The colour of nearly all text.
constexpr Color appYellowColor() {
    return {255, 255, 216};
}

/// The strip at the top of a dialog.
constexpr Color getHeaderBgColor() {
    return {40, 40, 40, 150};
}

} // namespace solitaire::colorutils
