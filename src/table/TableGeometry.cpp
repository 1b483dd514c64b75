/*
 * Turns a pile and its number of entries into positions, z-orders and slide times. Each entry
 * starts on its pile's base; then the waste is fanned sideways and a slot is spread downwards,
 * while other piles stay stacked. Columns and rows are converted to table units in two helpers, so
 * the layout scales with the table's width. Nothing is stored, so a new size or hand takes effect
 * at the next call.
 */
#include "table/TableGeometry.h"

#include "cards/Piles.h"
#include "cards/cardutils.h"

#include <algorithm>

namespace solitaire {
namespace {

constexpr float cardWidthShare = 0.138f;
constexpr float columnShare = 0.1428f;

// Across, in columns as a right-handed player has them.
constexpr float columnCount = 7;
constexpr float wasteColumn = 4.9f;
constexpr float secondWasteColumn = 5.2f;
constexpr float thirdWasteColumn = 5.5f;
constexpr float stockColumn = 6.5f;
/// The fountains change sides with the hand, but keep their order.
constexpr float leftHandedFountainShift = 3;

// Down from the top edge, in card heights.
constexpr float topRow = 1;
constexpr float slotRow = 2.25f;
constexpr float closedStep = 0.15f;
constexpr float extraOpenStep = 0.2f;

constexpr float slideSeconds = 0.16f;
constexpr float slowSlideSeconds = 0.25f;
constexpr float slotStaggerSeconds = 0.01f;

// Mirrors a column for the left hand: the stock at 6.5 moves to 7 - 6.5 = 0.5.
float columnX(const TableGeometry& geometry, float column) {
    return geometry.columnUnit() * (geometry.leftHanded ? columnCount - column : column);
}

float rowY(const TableGeometry& geometry, float row) {
    return geometry.table.height - row * geometry.cardSize().height;
}

/// At most three cards of the waste show side by side.
void fanOut(const TableGeometry& geometry, std::vector<CardSpot>& waste) {
    // The placeholder is not a card. It has to be there, since the subtraction would wrap round on
    // an empty list.
    const std::size_t cards = waste.size() - 1;
    if (cards == 2)
        waste.back().position.x = columnX(geometry, secondWasteColumn);
    if (cards <= 2)
        return;
    CardSpot& top = waste[cards];
    CardSpot& below = waste[cards - 1];
    // With three cards or more, the top one lies at column 5.5, the next at 5.2 and the rest at
    // 4.9. The raised z-orders keep these two in order above the others.
    top = {{columnX(geometry, thirdWasteColumn), top.position.y}, top.zOrder + 1, slideSeconds};
    below = {{columnX(geometry, secondWasteColumn), below.position.y}, below.zOrder + 1, slowSlideSeconds};
}

/// An open card shows more of itself than a closed one.
void spreadDown(const TableGeometry& geometry, std::vector<CardSpot>& slot, std::size_t closedEntries) {
    for (std::size_t index = 0; index < slot.size(); ++index) {
        // Counts the steps past `first`, and stops at zero because the indices are unsigned. With
        // five entries, three of them closed, the rows are 2.25, 2.25, 2.4, 2.55 and 2.9: an entry
        // lies 0.15 below a closed card but 0.35 below an open one.
        const auto beyond = [index](std::size_t first) { return static_cast<float>(index - std::min(index, first)); };
        slot[index].position.y =
            rowY(geometry, slotRow + closedStep * beyond(1) + extraOpenStep * beyond(closedEntries));
        slot[index].seconds += slotStaggerSeconds * beyond(0);
    }
}

} // namespace

Size TableGeometry::cardSize() const {
    const float width = cardWidthShare * table.width;
    return {width, cardutils::cardAspect * width};
}

float TableGeometry::columnUnit() const {
    return columnShare * table.width;
}

Vec2 TableGeometry::baseOf(std::size_t pile) const {
    if (piles::isSlot(pile))
        return {columnX(*this, static_cast<float>(pile - piles::slots.front()) + 0.5f), rowY(*this, slotRow)};
    if (piles::isFountain(pile)) {
        // The fountain's pile number serves directly as its column. It is shifted and not
        // mirrored, so the first fountain stays leftmost for either hand.
        const float column = static_cast<float>(pile) + 0.5f + (leftHanded ? leftHandedFountainShift : 0);
        return {columnUnit() * column, rowY(*this, topRow)};
    }
    return {columnX(*this, pile == piles::waste ? wasteColumn : stockColumn), rowY(*this, topRow)};
}

Rect TableGeometry::stockBox() const {
    const Size card = cardSize();
    const Vec2 corner = baseOf(piles::stock) - card.center();
    return {corner.x, corner.y, card.width, card.height};
}

std::vector<CardSpot> TableGeometry::spotsOf(std::size_t pile, std::size_t entries, std::size_t closedEntries) const {
    std::vector<CardSpot> spots;
    for (std::size_t index = 0; index < entries; ++index)
        spots.push_back({baseOf(pile), cardutils::restingZOrder({pile, index}), slideSeconds});

    if (pile == piles::waste)
        fanOut(*this, spots);
    else if (piles::isSlot(pile))
        spreadDown(*this, spots, closedEntries);
    return spots;
}

} // namespace solitaire
