// What is printed on a card, how the cards are numbered, and the rule of which card goes onto which.
#pragma once

#include "cards/Piles.h"

namespace solitaire {

namespace cardvalue {
/// The value and the suit of a placeholder.
constexpr int none = -1;
constexpr int ace = 1;
constexpr int king = 13;
} // namespace cardvalue

/// A card's `type`.
namespace suits {
constexpr int spades = 0;
constexpr int clubs = 1;
constexpr int hearts = 2;
constexpr int diamonds = 3;
constexpr int count = 4;

/// The other suit of the same colour.
constexpr int sisterOf(int type) {
    return type ^ 1;
}
} // namespace suits

constexpr int cardsInDeck = suits::count * cardvalue::king;

enum class CardColour { Black = 1, Red = 2 };

/// Ids run from 1 to 52: the spades from ace to king, then the clubs, the hearts and the diamonds.
constexpr int cardId(int value, int type) {
    return type * cardvalue::king + value;
}

constexpr int valueOfId(int id) {
    return (id - 1) % cardvalue::king + 1;
}

constexpr int typeOfId(int id) {
    return (id - 1) / cardvalue::king;
}

constexpr CardColour colourOfType(int type) {
    return type >= suits::hearts ? CardColour::Red : CardColour::Black;
}

namespace rules {

/// The stacking rule: may `moved` go onto `onto`, the top entry of another pile? `belowValue` is the value of the
/// entry under `moved`; giving that of a placeholder keeps a king from wandering between empty slots.
template <class Record>
constexpr bool acceptsCardOver(const Record& moved, const Record& onto, PileKind fromKind, PileKind toKind,
                               int belowValue = cardvalue::ace) {
    switch (toKind) {
    case PileKind::Slot:
        if (onto.isPlaceholder())
            return moved.value == cardvalue::king && !(fromKind == PileKind::Slot && belowValue == cardvalue::none);
        return onto.value == moved.value + 1 && onto.colour != moved.colour;
    case PileKind::Fountain:
        if (onto.isPlaceholder())
            return moved.value == cardvalue::ace && fromKind != PileKind::Fountain;
        return moved.value == onto.value + 1 && moved.type == onto.type;
    case PileKind::Distro: break;
    }
    return false;
}

} // namespace rules

/// A placeholder unless a value and a type are given.
struct CardObject {
    int value = cardvalue::none;
    int type = cardvalue::none;
    CardColour colour = colourOfType(type);
    /// The `PileKind` of a placeholder, or of the pile into which a card was restored. It is saved and never read.
    int place = -1;

    constexpr bool isPlaceholder() const { return value == cardvalue::none; }
    constexpr bool acceptsCardOver(const CardObject& onto, PileKind fromKind, PileKind toKind, int belowValue) const {
        return rules::acceptsCardOver(*this, onto, fromKind, toKind, belowValue);
    }
};

} // namespace solitaire
