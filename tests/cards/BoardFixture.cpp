/*
 * Turns short card notation into saved boards, puts them on a real `CardManager` and writes down
 * what the manager reports. A position passes through `savedPosition` into `restore`, which builds
 * the board, becomes its delegate and lays out the sprites. From then on the manager's callbacks
 * end in `note`, and a test collects the texts with `takeReports`. `nameOf` is the one source of
 * card names, so positions, pile texts and hint reports share a notation.
 */
#include "cards/BoardFixture.h"

#include "cards/Shuffle.h"
#include "cards/cardutils.h"

#include <set>
#include <sstream>

namespace solitaire {
namespace {

std::string nameOf(const CardObject& card) {
    if (card.isPlaceholder())
        return "blank";
    return std::string(cardutils::getValueString(card.value)).append(cardutils::getTypeString(card.type));
}

CardStruct recordOf(int id, bool open) {
    return {{valueOfId(id), typeOfId(id)}, open};
}

// Tries each id until its name fits, so that the notation needs no parser of its own. An unknown
// name fails the test but still yields a valid id, which lets the caller finish.
int idOf(std::string_view name) {
    for (int id = 1; id <= cardsInDeck; ++id)
        if (nameOf(recordOf(id, true)) == name)
            return id;
    ADD_FAILURE() << "No card is called " << name;
    return 1;
}

// Gives "layout 6 8" for "layout" and {6, 8}, and the bare text for an empty list.
template <class Number>
std::string followedBy(std::string text, const std::vector<Number>& numbers) {
    for (const Number number : numbers)
        text += " " + std::to_string(number);
    return text;
}

} // namespace

SavedBoard savedPosition(const Position& position, GameType type, std::size_t rest) {
    SavedBoard saved{.gameType = type, .scoringType = type, .initQueue = dealOrder(1)};
    // Each pile starts with a placeholder at index 0, so its first real card has index 1. In "-5d
    // 8s 7h" the 7h is at index 3.
    saved.gameCards.assign(piles::count, {CardStruct{}});

    std::set<int> named;
    for (const auto& [pile, names] : position) {
        std::istringstream words(names);
        for (std::string word; words >> word;) {
            const bool open = !word.starts_with('-');
            // Without the leading minus, "-5d" is looked up as "5d".
            const int id = idOf(word.substr(open ? 0 : 1));
            saved.gameCards[pile].push_back(recordOf(id, open));
            named.insert(id);
        }
    }
    auto& others = saved.gameCards[rest];
    for (int id = 1; id <= cardsInDeck; ++id)
        if (!named.contains(id))
            others.insert(others.begin() + 1, recordOf(id, false));
    return saved;
}

// `suitUpTo(3, 'c')` gives "Ac 2c 3c ". The space at the end does no harm, as positions are split
// at white space.
std::string suitUpTo(int value, char suit) {
    std::string names;
    for (int each = cardvalue::ace; each <= value; ++each)
        names += std::string(cardutils::getValueString(each)) + suit + " ";
    return names;
}

std::string savedText(const SavedBoard& board) {
    JsonWriter json;
    json.object([&] { writeSavedBoard(json, board); });
    return json.text();
}

std::optional<SavedBoard> readText(std::string_view text) {
    const JsonDocument document(text);
    return readSavedBoard(document.root());
}

Vec2 BoardTest::pointOf(Place place) {
    // Only slots fan out: the card at index 3 of slot 6 lies at (260, 810), whereas the cards of
    // other piles share one point at height 900.
    const float drop = piles::isSlot(place.pile) ? 30 * static_cast<float>(place.index) : 0;
    return {20 + 40 * static_cast<float>(place.pile), 900 - drop};
}

void BoardTest::deal(std::vector<int> order, GameType type) {
    if (board)
        board->clear();
    board = std::make_unique<CardManager>();
    // Set before the cards are placed, so that reports made during the deal are noted too.
    board->delegate = this;
    board->placeCardsForGame(type, std::move(order));
    show();
}

void BoardTest::restore(const SavedBoard& saved) {
    if (board)
        board->clear();
    // Comes after the clearing, so that nothing the old board reported is mistaken for a report of
    // the new one.
    takeReports();
    board = std::make_unique<CardManager>(saved);
    board->delegate = this;
    board->adjustSavedGameCards(saved);
    show();
}

void BoardTest::arrange(const Position& position, GameType type) {
    restore(savedPosition(position, type));
    // A fatal assertion leaves only this function; the calling test carries on after it.
    ASSERT_EQ(board->findInconsistency(), std::nullopt);
}

Card& BoardTest::card(std::string_view name) const {
    // The name has to belong to a card on the board, since the result is dereferenced without a
    // check.
    return **std::ranges::find_if(board->cards(), [name](const Card* each) { return nameOf(*each) == name; });
}

std::string BoardTest::pileText(std::size_t pile) const {
    std::string text;
    for (const Card* entry : board->lines()[pile])
        if (!entry->isPlaceholder())
            text += std::string(text.empty() ? "" : " ") + (entry->isOpen() ? "" : "-") + nameOf(*entry);
    return text;
}

std::vector<std::string> BoardTest::allPiles() const {
    std::vector<std::string> texts;
    for (std::size_t pile = 0; pile < piles::count; ++pile)
        texts.push_back(pileText(pile));
    return texts;
}

void BoardTest::show() {
    for (std::size_t pile = 0; pile < piles::count; ++pile) {
        for (const Card* entry : board->lines()[pile])
            scene().addChild(entry->interface).setShownSize(cardSize);
        putInPlace(pile);
    }
}

void BoardTest::putInPlace(std::size_t pile) {
    for (std::size_t index = 0; index < board->lines()[pile].size(); ++index) {
        spriteAt(*board, {pile, index}).setPosition(pointOf({pile, index}));
        // Also brings back the order of cards that a drag had raised above the others.
        spriteAt(*board, {pile, index}).setZOrder(static_cast<int>(index));
    }
}

void BoardTest::note(std::string report) {
    // Runs before the report is stored, so a callback that calls `takeReports` doesn't get the
    // current one.
    if (onReport)
        onReport(report);
    reports_.push_back(std::move(report));
}

void BoardTest::linesHasNewLayout(const std::vector<std::size_t>& changed) {
    // The sprites move first, so that `onReport` already sees them in their new places.
    for (const std::size_t pile : changed)
        putInPlace(pile);
    note(followedBy("layout", changed));
}

void BoardTest::hintAvailable(Card& hinted) {
    note("hint " + nameOf(hinted));
}

void BoardTest::smartUndoStateChanged(const std::vector<int>& points) {
    note(followedBy("points", points));
}

void BoardTest::cardClicked(ClickKind kind, bool accepted) {
    // The kind appears as its number, as in "accepted 2".
    note((accepted ? "accepted " : "refused ") + std::to_string(static_cast<int>(kind)));
}

} // namespace solitaire
