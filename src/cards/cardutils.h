// The names of the card images in the deck that the player has chosen, and the hiding of buried cards.
#pragma once

#include "cards/Card.h"

#include <string>
#include <string_view>

namespace solitaire::cardutils {

/// "A", "2" to "10", "J", "Q" or "K".
std::string_view getValueString(int value);
/// "s", "c", "h" or "d".
std::string_view getTypeString(int type);

/// Such as "deck2_".
std::string getDeckPrefix();
/// Such as "deck2_10h.png".
std::string getFaceName(int value, int type);
/// The back of a card.
std::string getBgImageName();
/// The outline of an empty pile.
std::string getBlankImageName();

/// Loads the atlas that holds the frames named above.
void loadDeckAtlas();

/// Shows the top `keep` entries of the pile and hides the rest, by actions.
void hideUnseenObjects(const Pile& pile, std::size_t keep);

} // namespace solitaire::cardutils
