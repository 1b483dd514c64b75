// The seven ways of finding a hint and the order in which they are asked. Each `findMove` gives the card to tap, or
// null. They are written once, and named for the board's cards and the finder's records at the end.
#pragma once

#include "cards/utilsearch.h"

namespace solitaire {

struct Card;
struct CardStruct;

namespace strategy {

/// A slot's whole open run onto another slot: the run with the most cards under it, the leftmost among equals.
template <class Record>
struct SlotToSlot {
    static Record* findMove(const LinesOf<Record>& lines) {
        Record* best = nullptr;
        std::size_t bestDepth = 0;
        for (const std::size_t slot : piles::slots) {
            const auto& pile = lines[slot];
            const std::size_t depth = utilsearch::lowestOpenCard(pile).value_or(0);
            if (depth > bestDepth &&
                utilsearch::fitsOneOf(piles::slots, *pile[depth], PileKind::Slot, lines, pile[depth - 1]->value)) {
                best = pile[depth];
                bestDepth = depth;
            }
        }
        return best;
    }
};

template <class Record>
struct DistroToSlot {
    static Record* findMove(const LinesOf<Record>& lines) {
        Record* top = lines[piles::waste].back();
        return utilsearch::fitsOneOf(piles::slots, *top, PileKind::Distro, lines) ? top : nullptr;
    }
};

template <class Record>
struct SlotToFountain {
    static Record* findMove(const LinesOf<Record>& lines) {
        for (const std::size_t slot : piles::slots)
            if (Record* top = lines[slot].back(); utilsearch::fitsOneOf(piles::fountains, *top, PileKind::Slot, lines))
                return top;
        return nullptr;
    }
};

template <class Record>
struct DistroToFountain {
    static Record* findMove(const LinesOf<Record>& lines) {
        Record* top = lines[piles::waste].back();
        return utilsearch::fitsOneOf(piles::fountains, *top, PileKind::Distro, lines) ? top : nullptr;
    }
};

/// Frees the card that a fountain needs next, by moving what lies on it to its twin of the sister suit.
template <class Record>
struct NextToTop {
    static Record* findMove(const LinesOf<Record>& lines) {
        for (const std::size_t fountain : piles::fountains) {
            const Record& top = *lines[fountain].back();
            if (top.isPlaceholder() || !topsASlot(top.value + 1, suits::sisterOf(top.type), lines))
                continue;
            const auto wanted = utilsearch::findCardWithValueAndType(top.value + 1, top.type, lines);
            if (wanted && wanted->index + 1 < lines[wanted->pile].size())
                return lines[wanted->pile][wanted->index + 1];
        }
        return nullptr;
    }

private:
    static bool topsASlot(int value, int type, const LinesOf<Record>& lines) {
        return std::ranges::any_of(piles::slots, [&](std::size_t slot) {
            return lines[slot].back()->value == value && lines[slot].back()->type == type;
        });
    }
};

/// A fountain's top card back onto a slot, when another card is ready to follow it.
template <class Record>
struct FountainToSlot {
    static Record* findMove(const LinesOf<Record>& lines) {
        for (const std::size_t fountain : piles::fountains)
            if (Record* top = lines[fountain].back(); utilsearch::isFountainCardInTheMiddle(*top, lines))
                return top;
        return nullptr;
    }
};

/// The last resort, which always answers: the stock's top entry.
template <class Record>
struct Null {
    static Record* findMove(const LinesOf<Record>& lines) { return lines[piles::stock].back(); }
};

/// Asks the strategies in turn.
template <class Record>
struct Chain {
    static Record* findMove(const LinesOf<Record>& lines) {
        constexpr std::array links{
            &SlotToSlot<Record>::findMove,       &DistroToSlot<Record>::findMove, &SlotToFountain<Record>::findMove,
            &DistroToFountain<Record>::findMove, &NextToTop<Record>::findMove,    &FountainToSlot<Record>::findMove,
        };
        for (const auto link : links)
            if (Record* found = link(lines))
                return found;
        return Null<Record>::findMove(lines);
    }
};

} // namespace strategy

using AIStrategy = strategy::Chain<Card>;
using AIStrategySlotToSlot = strategy::SlotToSlot<Card>;
using AIStrategyDistroToSlot = strategy::DistroToSlot<Card>;
using AIStrategySlotToFountain = strategy::SlotToFountain<Card>;
using AIStrategyDistroToFountain = strategy::DistroToFountain<Card>;
using AIStrategyNextToTop = strategy::NextToTop<Card>;
using AIStrategyFountainToSlot = strategy::FountainToSlot<Card>;
using AIStrategyNull = strategy::Null<Card>;

using HFAIStrategy = strategy::Chain<CardStruct>;
using HFAIStrategySlotToSlot = strategy::SlotToSlot<CardStruct>;
using HFAIStrategyDistroToSlot = strategy::DistroToSlot<CardStruct>;
using HFAIStrategySlotToFountain = strategy::SlotToFountain<CardStruct>;
using HFAIStrategyDistroToFountain = strategy::DistroToFountain<CardStruct>;
using HFAIStrategyNextToTop = strategy::NextToTop<CardStruct>;
using HFAIStrategyFountainToSlot = strategy::FountainToSlot<CardStruct>;
using HFAIStrategyNull = strategy::Null<CardStruct>;

} // namespace solitaire
