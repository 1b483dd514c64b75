// A card, or a pile's placeholder, on a board that is shown. Its sprite knows which side is up.
#pragma once

#include "cards/CardInterface.h"
#include "cards/CardObject.h"

#include <memory>

namespace solitaire {

struct Card : CardObject {
    std::shared_ptr<CardInterface> interface {};

    bool isOpen() const { return interface->isOpen(); }
    /// Turns the card with the flip animation.
    void setOpen(bool open) { interface->setState(open ? InterfaceState::Open : InterfaceState::Closed, true); }
};

using Pile = PileOf<Card>;
/// The thirteen piles, or none on a board that is not dealt.
using Lines = LinesOf<Card>;

} // namespace solitaire
