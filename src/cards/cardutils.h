// The names of the card images in the deck that the player has chosen, and what every board that shows
// cards has in common.
#pragma once

#include "cards/Card.h"

#include <string>
#include <string_view>

namespace solitaire::cardutils {

/// A card's height over its width.
constexpr float cardAspect = 1.39f;
/// The action that takes a card to its place; a newer one replaces it.
constexpr int moveActionTag = 1453;

constexpr int restingZOrder(Place place) {
    constexpr std::size_t zOrdersPerPile = 20;
    return static_cast<int>(zOrdersPerPile * place.pile + place.index);
}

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
