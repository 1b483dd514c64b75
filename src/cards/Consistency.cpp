/*
 * Checks a board in steps that build on each other: the counters and the deal order, then the
 * shape of the piles, the set of cards, the rules within each pile and last the history. The later
 * helpers index piles and call `back()` without a test of their own, so the order of the checks
 * must stay. The history is tested by taking its moves back, newest first, on a scratch copy of
 * the cards, so the board passed in is left as it was.
 */
#include "cards/Consistency.h"

#include "cards/Rules.h"
#include "cards/Shuffle.h"

#include <algorithm>

namespace solitaire {
namespace {

using Entries = std::vector<CardStruct>;
using PlainLines = LinesOf<CardStruct>;

/// Far beyond any real game, and far enough below an int's limit to be counted on and summed up.
constexpr int largestCounter = 10'000'000;

bool isSaneCounter(int counter) {
    return counter >= 0 && counter <= largestCounter;
}

bool isCard(const CardStruct& entry) {
    return entry.value >= cardvalue::ace && entry.value <= cardvalue::king && entry.type >= 0 &&
           entry.type < suits::count;
}

// `front()` and `begin() + 1` need an entry, so the test for an empty pile comes first.
bool isPlaceholderUnderCards(const Entries& pile) {
    return !pile.empty() && pile.front().isPlaceholder() && pile.front().type == cardvalue::none &&
           !pile.front().open && std::all_of(pile.begin() + 1, pile.end(), isCard);
}

// Needs real cards above each placeholder, or ids would collide: a spade of value 14 would get id
// 14, that of the ace of clubs.
bool holdsEachCardOnce(const std::vector<Entries>& gameCards) {
    std::vector<int> ids;
    for (const Entries& pile : gameCards)
        for (std::size_t index = 1; index < pile.size(); ++index)
            ids.push_back(cardId(pile[index].value, pile[index].type));
    return isDealOrder(ids);
}

bool mayLieOn(const CardStruct& card, const CardStruct& below, std::size_t pile) {
    if (pile == piles::stock)
        return !card.open;
    if (pile == piles::waste)
        return card.open;
    // Any card may lie on a closed one or on a slot's placeholder, as the deal is random. On an
    // open card only an open one that continues the run may follow.
    if (piles::isSlot(pile) && !below.open)
        return true;
    // `Distro` as the source leaves out the bans on a king going from slot to slot and an ace from
    // fountain to fountain: they concern moves, not cards at rest.
    return card.open && rules::acceptsCardOver(card, below, PileKind::Distro, piles::kindOf(pile));
}

bool isLegalPile(const PlainLines& lines, std::size_t pile) {
    const auto& entries = lines[pile];
    for (std::size_t index = 1; index < entries.size(); ++index)
        if (!mayLieOn(*entries[index], *entries[index - 1], pile))
            return false;
    return !piles::isSlot(pile) || entries.back()->isPlaceholder() || entries.back()->open;
}

/// Whether `rules::takeBack` would find the cards that the move speaks of.
bool fitsPiles(const Move& move, const PlainLines& lines) {
    const std::size_t from = move.from.pile;
    if (from >= piles::count || move.to >= piles::count || from == move.to)
        return false;
    // Right after a recycle the waste is empty, so any card there means that the history and the
    // piles disagree.
    if (move.isRecycle())
        return rules::cardsIn(lines[piles::waste]) == 0;
    // A larger count would make `takeBack` reach for the placeholder or beyond the pile.
    if (move.count == 0 || move.count > rules::cardsIn(lines[move.to]))
        return false;
    if (move.isDraw())
        return move.count <= rules::largestDraw;

    const bool betweenSlots = piles::isSlot(from) && piles::isSlot(move.to);
    const bool canHaveOpened = piles::isSlot(from) && rules::cardsIn(lines[from]) > 0;
    // The run must go back exactly where it lay: if the source now has 4 entries, its first card
    // had index 4. Only a slot can have a card to close again.
    return from != piles::stock && piles::kindOf(move.to) != PileKind::Distro &&
           move.from.index == lines[from].size() && (betweenSlots || move.count == 1) &&
           (canHaveOpened || !move.lastObjectState);
}

// Expects legal piles and changes them. After each step only the two piles of the move are tested,
// since the others have not changed.
bool undoesToItsStart(const std::vector<Move>& history, PlainLines& lines) {
    for (std::size_t taken = history.size(); taken-- > 0;) {
        const Move& move = history[taken];
        if (!fitsPiles(move, lines))
            return false;
        rules::takeBack(lines, move);
        if (!isLegalPile(lines, move.from.pile) || !isLegalPile(lines, move.to))
            return false;
    }
    return true;
}

// The lines point into `gameCards`, which must outlive them and must not grow or shrink meanwhile.
PlainLines linesOver(std::vector<Entries>& gameCards) {
    PlainLines lines(gameCards.size());
    for (std::size_t pile = 0; pile < lines.size(); ++pile)
        for (CardStruct& entry : gameCards[pile])
            lines[pile].push_back(&entry);
    return lines;
}

} // namespace

std::optional<std::string_view> findInconsistency(const SavedBoard& board) {
    if (!isSaneCounter(board.score) || !isSaneCounter(board.moves) || !isSaneCounter(board.times))
        return "a counter is out of range";
    if (!isDealOrder(board.initQueue))
        return "the deal order does not hold each card once";
    if (board.gameCards.size() != piles::count || !std::ranges::all_of(board.gameCards, isPlaceholderUnderCards))
        return "there are not thirteen piles of cards on placeholders";
    if (!holdsEachCardOnce(board.gameCards))
        return "the piles do not hold each card once";

    std::vector<Entries> scratchCards = board.gameCards;
    PlainLines lines = linesOver(scratchCards);
    for (std::size_t pile = 0; pile < piles::count; ++pile)
        if (!isLegalPile(lines, pile))
            return "a pile breaks the rules";
    if (!undoesToItsStart(board.history, lines))
        return "the history cannot be undone";
    return std::nullopt;
}

} // namespace solitaire
