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
    rules::deal(lines_, deck);
}

HandFinder::HandFinder(std::uint64_t seed, int drawMode) : HandFinder(dealOrder(seed), drawMode) {}

std::optional<Place> HandFinder::step() {
    const CardStruct* hinted = won() ? nullptr : ai_.hint(lines_);
    if (!hinted)
        return std::nullopt;

    const Place place = rules::getPlace(lines_, *hinted);
    if (place.pile == piles::stock)
        rules::pressStock(lines_, drawCount_);
    else if (const auto target = rules::tapTarget(lines_, place))
        rules::moveCards(lines_, place, *target);
    else
        return std::nullopt;
    ++steps_;
    return place;
}

bool HandFinder::play() {
    while (step()) {
    }
    return won();
}

bool HandFinder::won() const {
    return rules::isWon(lines_);
}

} // namespace solitaire
