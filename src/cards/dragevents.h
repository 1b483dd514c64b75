// What a drag does to a card together with the run that lies on it.
#pragma once

#include "cards/CardInterface.h"

namespace solitaire::dragevents {

/// Raises the run, in its order, above every other card. The owner's next layout puts it back.
void scaledescendents(CardInterface& card);
void movedescendents(CardInterface& card, Vec2 delta);

} // namespace solitaire::dragevents
