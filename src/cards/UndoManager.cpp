/*
 * Prices a move by where it comes from and goes to, records it, and charges for taking it back;
 * both directions end in the same countMove call.
 */
#include "cards/UndoManager.h"

namespace solitaire {
namespace {

namespace points {
constexpr int wasteToFountain = 10;
constexpr int wasteToSlot = 5;
constexpr int slotToFountain = 5;
constexpr int fountainToSlot = -5;
constexpr int openedCard = 5;
constexpr int recycle = -30;
constexpr int undo = -5;
} // namespace points

// The first test that matches decides, so bonuses do not add up: a slot card sent to a fountain
// earns 5 whether or not lastObjectState is set.
int pointsFor(const Move& move, GameType type) {
    if (move.isDraw())
        return 0;
    if (move.isRecycle())
        return type == GameType::DrawThree ? 0 : points::recycle;
    if (move.from.pile == piles::waste)
        return piles::isFountain(move.to) ? points::wasteToFountain : points::wasteToSlot;
    if (piles::isFountain(move.from.pile))
        return points::fountainToSlot;
    if (piles::isFountain(move.to))
        return points::slotToFountain;
    return move.lastObjectState ? points::openedCard : 0;
}

/// An undo costs at least what its move earned, so that repeating a move gains nothing.
int pointsForUndoing(const Move& move) {
    // Other undos cost 5 and refund nothing, so a recycle priced at -30 comes to -35 once undone.
    return move.from.pile == piles::waste && piles::isFountain(move.to) ? -points::wasteToFountain : points::undo;
}

} // namespace

void UndoManager::addMove(const Move& move) {
    moves.push_back(move);
    gameElements.countMove(pointsFor(move, gameType));
}

std::optional<Move> UndoManager::takeBackMove() {
    if (moves.empty())
        return std::nullopt;
    // Copied, because pop_back destroys the element.
    const Move last = moves.back();
    moves.pop_back();
    gameElements.countMove(pointsForUndoing(last));
    return last;
}

} // namespace solitaire
