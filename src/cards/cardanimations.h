// The two flashes with which a card answers the player.
#pragma once

#include "cards/Card.h"

namespace solitaire::cardanimations {

/// Green, for a hint.
void shakeValid(const Card& card);
/// Red, for a refused tap.
void shakeInvalid(const Card& card);

} // namespace solitaire::cardanimations
