// A card, or a pile's placeholder, without a sprite: what the deal finder plays with and a saved game holds.
#pragma once

#include "cards/CardObject.h"

namespace solitaire {

struct CardStruct : CardObject {
    bool open = false;

    constexpr bool isOpen() const { return open; }
    constexpr void setOpen(bool faceUp) { open = faceUp; }
};

} // namespace solitaire
