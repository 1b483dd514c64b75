// The menu's layout: every button, with what it wears. Each carries its `MenuTag`.
#pragma once

#include "screens/menu/MenuTag.h"
#include "ui/TarqBaseLayer.h"
#include "ui/TarqButton.h"

namespace solitaire {

/// Just above the fee preview, so that the button which opens it also closes it.
constexpr int infoButtonZOrder = 4000;

/// What changes while the menu is showing.
struct MenuButtons {
    TarqButton& chipsButton;
    TarqButton& logoButton;
    TarqButton& freeChipsButton;
    Sprite& avatar;
};

MenuButtons addMenuButtons(TarqBaseLayer& menu, const TarqButtonCallback& pressed);

} // namespace solitaire
