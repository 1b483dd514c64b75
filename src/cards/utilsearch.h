// The searches that the hint strategies share, for any card record.
#pragma once

#include "cards/CardObject.h"

#include <algorithm>
#include <optional>

namespace solitaire {

namespace utilsearch {

using rules::acceptsCardOver;

/// The index of the pile's lowest open card.
template <class Record>
std::optional<std::size_t> lowestOpenCard(const PileOf<Record>& pile) {
    for (std::size_t index = 1; index < pile.size(); ++index)
        if (pile[index]->isOpen())
            return index;
    return std::nullopt;
}

/// Whether the stacking rule lets the card onto one of the target piles.
template <class Record, class Targets>
bool fitsOneOf(const Targets& targets, const Record& card, PileKind from, const LinesOf<Record>& lines,
               int belowValue = cardvalue::ace) {
    return std::ranges::any_of(targets, [&](std::size_t pile) {
        return acceptsCardOver(card, *lines[pile].back(), from, piles::kindOf(pile), belowValue);
    });
}

/// Where the card lies, if it is open and in a slot.
template <class Record>
std::optional<Place> findCardWithValueAndType(int value, int type, const LinesOf<Record>& lines) {
    for (const std::size_t slot : piles::slots)
        for (std::size_t index = 1; index < lines[slot].size(); ++index)
            if (const Record& card = *lines[slot][index]; card.value == value && card.type == type && card.isOpen())
                return Place{slot, index};
    return std::nullopt;
}

/// Whether a fountain's card would bridge a gap: a slot takes it, and a whole run or the waste's top can follow it.
template <class Record>
bool isFountainCardInTheMiddle(const Record& card, const LinesOf<Record>& lines) {
    const auto follows = [&card](const Record& other) {
        return other.value == card.value - 1 && other.colour != card.colour;
    };
    const auto runFollows = [&](std::size_t slot) {
        const auto index = lowestOpenCard(lines[slot]);
        return index && follows(*lines[slot][*index]);
    };
    return fitsOneOf(piles::slots, card, PileKind::Fountain, lines) &&
           (std::ranges::any_of(piles::slots, runFollows) || follows(*lines[piles::waste].back()));
}

} // namespace utilsearch

/// The deal finder's searches are the same code, on its own records.
namespace utilsearchhf = utilsearch;

} // namespace solitaire
