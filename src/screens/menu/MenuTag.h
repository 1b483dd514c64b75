// The tags of the menu's buttons.
#pragma once

namespace solitaire {

enum class MenuTag {
    DrawOne,
    DrawThree,
    WinningDeal,
    Duel,
    Tournament,
    FreeChips,
    Profile,
    Chips,
    Store,
    Options,
    Logo = 11,
    Info = 125,
};

} // namespace solitaire
