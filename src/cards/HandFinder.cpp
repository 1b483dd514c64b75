/*
 * Plays a deal on its own records with the rules that the board uses. Each `step` asks the AI for
 * a hint, which comes back as a call of `moveAvailableWithCard`; that plays it and notes the place
 * for `step` to return. A step in which nothing was played ends `play`.
 */
#include "cards/HandFinder.h"

#include "cards/Rules.h"
#include "cards/Shuffle.h"

namespace solitaire {
namespace {

/// A placeholder and a full stock: no pile grows beyond that.
constexpr std::size_t tallestPile = 25;

} // namespace

HandFinder::HandFinder(const std::vector<int>& order, int drawMode)
    : drawCount_(drawMode == 1 ? 1 : rules::largestDraw), lines_(piles::count) {
    for (std::size_t pile = 0; pile < piles::count; ++pile) {
        lines_[pile].reserve(tallestPile);
        lines_[pile].push_back(&placeholders_[pile]);
    }

    PileOf<CardStruct> deck(cardsInDeck);
    for (std::size_t i = 0; i < deck.size(); ++i) {
        cards_[i] = {{valueOfId(order[i]), typeOfId(order[i])}};
        deck[i] = &cards_[i];
    }
    // The slots take 1 + 2 + ... + 7 = 28 cards and the stock the other 24, which makes 25 entries
    // with its placeholder.
    rules::deal(lines_, deck);
}

HandFinder::HandFinder(std::uint64_t seed, int drawMode) : HandFinder(dealOrder(seed), drawMode) {
    seed_ = static_cast<std::uint32_t>(seed);
}

std::optional<Place> HandFinder::step() {
    // Without this, a step that plays nothing would return the previous place and `play` would
    // never end.
    played_.reset();
    if (!won_)
        ai_.hint(lines_);
    return played_;
}

bool HandFinder::play() {
    while (step()) {
    }
    return won_;
}

void HandFinder::moveAvailableWithCard(CardStruct& card) {
    // Looked up before the move, because `step` returns where the card lay.
    const Place place = rules::getPlace(lines_, card);
    if (place.pile == piles::stock)
        distroCardPressed();
    else if (const auto target = rules::tapTarget(lines_, place))
        moveCards(place, *target);
    else
        return;
    played_ = place;
    ++steps_;
}

void HandFinder::distroCardPressed() {
    rules::pressStock(lines_, drawCount_);
}

void HandFinder::moveCards(Place from, std::size_t to) {
    rules::moveCards(lines_, from, to);
    won_ = rules::isWon(lines_);
    if (won_ && delegate)
        delegate->handAvailable(seed_);
}

} // namespace solitaire
