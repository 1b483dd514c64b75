#include "table/PileLayout.h"

#include "cards/cardutils.h"
#include "core/Player.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "table/layers.h"

#include <algorithm>

namespace solitaire {
namespace {

/// The deal runs under it too, so that a layout takes over from a deal that is still on its way.
using cardutils::moveActionTag;
constexpr int restWatchTag = 1454;

constexpr std::size_t visibleInWaste = 4;
constexpr std::size_t visibleInStack = 2;

/// In columns. The cards of the waste shift by less than this without leaving their pile.
constexpr float shortestJourney = 0.7f;

/// The finger wins over a slide: a card that is picked up stays with it, above the others.
Action untilPickedUp(Action action) {
    return Action([action = std::move(action)](Playback& playback, float seconds) mutable {
        const bool held = playback.node.zOrder() >= CardInterface::heldZOrder;
        return held ? std::optional(seconds) : action.advance(playback, seconds);
    });
}

/// Takes its resting z-order only at `landing`, when everything under it has come to rest too.
void slide(Node& card, const CardSpot& spot, bool lifted, float landing) {
    card.setZOrder(spot.zOrder + (lifted ? layers::slidingCards : 0));
    const Action land = after(landing, [&card, zOrder = spot.zOrder] { card.setZOrder(zOrder); });
    card.restart(untilPickedUp(spawn(moveTo(spot.seconds, spot.position), land)), moveActionTag);
}

} // namespace

TableGeometry PileLayout::geometry() const {
    return {table_.contentSize(), Player::getInstance().preferenceInfo.leftHanded};
}

void PileLayout::dealIn() {
    for (std::size_t pile = 0; pile < piles::count; ++pile) {
        const auto spots = spotsOf(pile);
        for (std::size_t index = 0; index < spots.size(); ++index)
            dealCard({pile, index}, spots[index]);
    }
    logWhenAtRest();
}

void PileLayout::dealCard(Place place, const CardSpot& spot) {
    const Card& card = *board_.lines()[place.pile][place.index];
    Node& sprite = *card.interface;
    const auto pile = static_cast<float>(place.pile);
    const auto index = static_cast<float>(place.index);

    addCard(card, spot.position, spot.zOrder);
    if (place.pile == piles::waste) {
        sprite.setPosition(table_.contentSize().at(-0.3f, -0.1f));
        sprite.run(moveTo(0.03f, spot.position), moveActionTag);
    } else if (place.pile == piles::stock) {
        sprite.setPosition(table_.contentSize().at(1.3f, 0.9f));
        sprite.run(moveTo(0.5f + 0.01f * index, spot.position), moveActionTag);
    } else if (!card.isPlaceholder()) {
        sprite.setVisible(false);
        sprite.run(sequence(delay(0.1f * pile + 0.01f * (index - 1)), show()), moveActionTag);
    }
}

void PileLayout::spreadOut() {
    for (const Pile& pile : board_.lines())
        for (const Card* entry : pile)
            addCard(*entry, table_.contentSize().at(0.3f, 0.1f), 0);
    layOutAll();
}

void PileLayout::addCard(const Card& card, Vec2 position, int zOrder) {
    CardInterface& sprite = table_.addChild(card.interface, zOrder);
    sprite.setPosition(position);
    sprite.setShownSize(geometry().cardSize());
}

void PileLayout::layOut(std::size_t pile) {
    const Pile& entries = board_.lines()[pile];
    const auto spots = spotsOf(pile);
    const float journey = shortestJourney * geometry().columnUnit();
    cardutils::hideUnseenObjects(entries, visibleEntriesOf(pile));

    // A card that comes from afar passes over the other piles, and so must whatever lies on it.
    bool lifted = false;
    float landing = 0;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        CardInterface& card = *entries[index]->interface;
        const CardSpot& spot = spots[index];
        lifted =
            lifted || card.zOrder() >= layers::slidingCards || (card.position() - spot.position).length() > journey;
        landing = std::max(landing, spot.seconds);
        slide(card, spot, lifted, landing);
        if (pile == piles::waste)
            card.touchable = index + 1 == entries.size();
    }
    logWhenAtRest();
}

/// For whoever follows the game through its verbose log: the next card can now be found where its pile says.
void PileLayout::logWhenAtRest() {
    const auto watch = [this](float) {
        const auto isMoving = [](const Card* card) { return card->interface->isRunningAction(moveActionTag); };
        if (std::ranges::any_of(board_.cards(), isMoving))
            return;
        logInfo("move %d: the cards are at rest", board_.move());
        table_.stopAction(restWatchTag);
    };
    table_.restart(everyFrame(watch), restWatchTag);
}

void PileLayout::layOutAll() {
    for (std::size_t pile = 0; pile < piles::count; ++pile)
        layOut(pile);
}

void PileLayout::changeDeckImages() {
    for (const Pile& pile : board_.lines())
        for (const Card* entry : pile)
            entry->interface->changeDeckImages();
}

std::vector<CardSpot> PileLayout::spotsOf(std::size_t pile) const {
    const Pile& entries = board_.lines()[pile];
    const auto open = static_cast<std::size_t>(std::ranges::count_if(entries, &Card::isOpen));
    return geometry().spotsOf(pile, entries.size(), entries.size() - open);
}

std::size_t PileLayout::visibleEntriesOf(std::size_t pile) const {
    if (piles::isSlot(pile) || (piles::isFountain(pile) && fountainsVisible_))
        return board_.lines()[pile].size();
    return pile == piles::waste ? visibleInWaste : visibleInStack;
}

} // namespace solitaire
