/*
 * Follows the next links from the given card to the end of the run, changing each card on the way.
 */
#include "cards/dragevents.h"

namespace solitaire::dragevents {

void scaledescendents(CardInterface& card) {
    constexpr int raisedZOrder = 1002;
    int zOrder = raisedZOrder;
    // The first card gets 1002 and the one after it 1003, so the run keeps its order.
    for (CardInterface* raised = &card; raised; raised = raised->next)
        raised->setZOrder(zOrder++);
}

void movedescendents(CardInterface& card, Vec2 delta) {
    for (CardInterface* moved = &card; moved; moved = moved->next)
        moved->setPosition(moved->position() + delta);
}

} // namespace solitaire::dragevents
