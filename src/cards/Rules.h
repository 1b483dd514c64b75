// What can be done to the piles, written once for the board's cards and for the finder's records. A record is a
// `CardObject` with `isOpen()` and `setOpen(bool)`.
#pragma once

#include "cards/CardObject.h"
#include "cards/Move.h"

#include <algorithm>
#include <optional>

namespace solitaire::rules {

/// The most cards that one press of the stock turns.
constexpr std::size_t largestDraw = 3;

template <class Record>
std::size_t cardsIn(const PileOf<Record>& pile) {
    return pile.size() - 1;
}

template <class Record>
Record& entryAt(const LinesOf<Record>& lines, Place place) {
    return *lines[place.pile][place.index];
}

template <class Record>
bool isTop(const LinesOf<Record>& lines, Place place) {
    return place.index + 1 == lines[place.pile].size();
}

template <class Record, class Matches>
std::optional<Place> findPlace(const LinesOf<Record>& lines, Matches matches) {
    for (std::size_t pile = 0; pile < lines.size(); ++pile)
        for (std::size_t index = 0; index < lines[pile].size(); ++index)
            if (matches(*lines[pile][index]))
                return Place{pile, index};
    return std::nullopt;
}

/// (0, 0) for a card that lies in no pile.
template <class Record>
Place getPlace(const LinesOf<Record>& lines, const Record& card) {
    return findPlace(lines, [&card](const Record& entry) { return &entry == &card; }).value_or(Place{});
}

template <class Record>
bool isWon(const LinesOf<Record>& lines) {
    return !lines.empty() && std::ranges::all_of(piles::fountains, [&lines](std::size_t fountain) {
        return cardsIn(lines[fountain]) == cardvalue::king;
    });
}

/// Any open card of a slot, but only the top card of the waste or a fountain.
template <class Record>
bool isPlayable(const LinesOf<Record>& lines, Place place) {
    return entryAt(lines, place).isOpen() && (piles::isSlot(place.pile) || isTop(lines, place));
}

/// Whether the card, with the run on it, may go to the pile.
template <class Record>
bool canMove(const LinesOf<Record>& lines, Place from, std::size_t to) {
    return isPlayable(lines, from) && (!piles::isFountain(to) || isTop(lines, from)) &&
           acceptsCardOver(entryAt(lines, from), *lines[to].back(), piles::kindOf(from.pile), piles::kindOf(to));
}

template <class Record, class Targets>
std::optional<std::size_t> firstToTake(const Targets& targets, const LinesOf<Record>& lines, Place from) {
    const auto taker = std::ranges::find_if(targets, [&](std::size_t to) { return canMove(lines, from, to); });
    return taker != targets.end() ? std::optional(*taker) : std::nullopt;
}

/// Where a tap sends the card: to the first fountain that takes it, or else to the first slot.
template <class Record>
std::optional<std::size_t> tapTarget(const LinesOf<Record>& lines, Place from) {
    const auto fountain = firstToTake(piles::fountains, lines, from);
    return fountain ? fountain : firstToTake(piles::slots, lines, from);
}

/// Deals closed cards onto empty piles: one to the first slot, two to the second and so on, the rest to the stock.
template <class Record>
void deal(LinesOf<Record>& lines, const PileOf<Record>& cards) {
    auto next = cards.begin();
    std::ptrdiff_t height = 1;
    for (const std::size_t slot : piles::slots) {
        lines[slot].insert(lines[slot].end(), next, next + height);
        lines[slot].back()->setOpen(true);
        next += height++;
    }
    lines[piles::stock].insert(lines[piles::stock].end(), next, cards.end());
}

/// Moves the top cards as one, in their order.
template <class Record>
void shiftRun(PileOf<Record>& from, PileOf<Record>& to, std::size_t count) {
    const auto first = from.end() - static_cast<std::ptrdiff_t>(count);
    to.insert(to.end(), first, from.end());
    from.erase(first, from.end());
}

/// Turns the top cards over onto the other pile one by one, which reverses their order.
template <class Record>
void turnOver(PileOf<Record>& from, PileOf<Record>& to, std::size_t count) {
    for (; count > 0; --count) {
        from.back()->setOpen(!from.back()->isOpen());
        shiftRun(from, to, 1);
    }
}

/// Moves a card with its run, and opens the card that this uncovers.
template <class Record>
Move moveCards(LinesOf<Record>& lines, Place from, std::size_t to) {
    auto& source = lines[from.pile];
    const std::size_t count = source.size() - from.index;
    shiftRun(source, lines[to], count);

    Record& uncovered = *source.back();
    const bool opens = !uncovered.isPlaceholder() && !uncovered.isOpen();
    if (opens)
        uncovered.setOpen(true);
    return {from, to, count, opens};
}

/// Draws up to `drawCount` cards or, if the stock is empty, recycles the waste.
template <class Record>
Move pressStock(LinesOf<Record>& lines, std::size_t drawCount) {
    auto& stock = lines[piles::stock];
    auto& waste = lines[piles::waste];
    if (cardsIn(stock) == 0) {
        turnOver(waste, stock, cardsIn(waste));
        return {{piles::waste, 0}, piles::stock, 1, false};
    }
    const std::size_t count = std::min(drawCount, cardsIn(stock));
    turnOver(stock, waste, count);
    return {{piles::stock, 0}, piles::waste, count, false};
}

/// Reverses the last move made.
template <class Record>
void takeBack(LinesOf<Record>& lines, const Move& move) {
    auto& source = lines[move.from.pile];
    auto& target = lines[move.to];
    if (move.isRecycle()) {
        turnOver(target, source, cardsIn(target));
    } else if (move.isDraw()) {
        turnOver(target, source, move.count);
    } else {
        if (move.lastObjectState)
            source.back()->setOpen(false);
        shiftRun(target, source, move.count);
    }
}

} // namespace solitaire::rules
