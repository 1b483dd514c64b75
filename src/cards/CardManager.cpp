/*
 * Runs a board from the deal to the win: it owns the cards, changes the piles through the rules
 * and tells the delegate what happened. Taps and drops find the sprite's place, look for a pile
 * that takes the card and meet in moveCards, which relinks the sprites, reports the layout,
 * records the move and then runs the checks that depend on it. Draws and undos take their own
 * shorter paths. The piles hold pointers into deck_ and placeholders_, and a board without piles
 * counts as not dealt.
 */
#include "cards/CardManager.h"

#include "cards/Consistency.h"
#include "cards/Rules.h"
#include "cards/Shuffle.h"
#include "cards/cardanimations.h"

#include <algorithm>

namespace solitaire {
namespace {

constexpr int hintPoints = -2;
constexpr int turningBackZOrder = 1000;

Card withSprite(const CardObject& data) {
    Card card{data, std::make_shared<CardInterface>()};
    card.interface->initInterface(data, InterfaceState::Closed);
    return card;
}

std::size_t drawCountOf(GameType type) {
    return type == GameType::DrawThree ? rules::largestDraw : 1;
}

/// The sprite that a drag of this entry takes along next.
CardInterface* linkOf(const Lines& lines, Place place) {
    // Cards of this kind of pile lie on each other without a link, so a drag takes only the one
    // that is held. The test for the top entry also keeps the index below within the pile.
    if (piles::kindOf(place.pile) == PileKind::Distro || rules::isTop(lines, place))
        return nullptr;
    return lines[place.pile][place.index + 1]->interface.get();
}

/// With the stock played out and no card closed, the rest goes up by itself.
bool canAutoComplete(const Lines& lines) {
    const auto isEmpty = [&lines](std::size_t pile) { return rules::cardsIn(lines[pile]) == 0; };
    // Entry 0 is the placeholder, so entry 1 is the lowest card. Closed cards lie under the open
    // ones, so if that card is open, the whole slot is.
    const auto isAllOpen = [&](std::size_t slot) { return isEmpty(slot) || lines[slot][1]->isOpen(); };
    return isEmpty(piles::waste) && isEmpty(piles::stock) && std::ranges::all_of(piles::slots, isAllOpen);
}

/// Lets the cards that an undo turns back between the stock and the waste fly over the others.
void raiseTurningCards(const Lines& lines, const Move& move) {
    const Pile& pile = lines[move.to];
    // Must run before the move is taken back, while the cards still lie on the pile they went to.
    // With a placeholder and 5 cards the size is 6, so a count of 3 raises entries 3, 4 and 5; a
    // recycle raises every card but the placeholder.
    const std::size_t count = move.isRecycle() ? rules::cardsIn(pile) : move.count;
    for (std::size_t index = pile.size() - count; index < pile.size(); ++index)
        pile[index]->interface->setZOrder(turningBackZOrder);
}

} // namespace

CardManager::CardManager() : undoManager_{GameElements(*this)} {
    for (int value = cardvalue::ace; value <= cardvalue::king; ++value) {
        for (int type = 0; type < suits::count; ++type) {
            Card& card = cardOfId(cardId(value, type));
            card = withSprite({value, type});
            card.interface->manager = this;
            // The list points into deck_, an array that stays where it is because the manager
            // can't be copied. Shuffling reorders these pointers and leaves the cards in place.
            cards_.push_back(&card);
        }
    }
}

CardManager::CardManager(const SavedBoard& saved) : CardManager() {
    gameType_ = saved.gameType;
    initQueue_ = saved.initQueue;
    // The type that scores is kept apart from the type that is played. A new deal sets both alike,
    // but a saved board may bring two different ones.
    undoManager_.gameType = saved.scoringType;
    undoManager_.moves = saved.history;
    undoManager_.gameElements.restore(saved.score, saved.moves, saved.times);
}

CardManager::~CardManager() {
    // The scene may keep the sprites for longer.
    for (const Pile& pile : lines_)
        for (const Card* entry : pile)
            entry->interface->next = nullptr;
    // The sprites are shared and may outlive the board, while manager and next are plain pointers.
    // Both are cleared so that a touch on a surviving sprite finds no manager and returns.
    for (const Card& card : deck_)
        card.interface->manager = nullptr;
}

// Dealing and saving

const Lines& CardManager::placeCardsForGame(GameType type, std::vector<int> order) {
    if (!lines_.empty())
        clear();
    gameType_ = undoManager_.gameType = type;
    // The order that is really used is kept, also when it was drawn at random, so that the same
    // deal can be saved and dealt again.
    initQueue_ = isDealOrder(order) ? std::move(order) : dealOrder(clockSeed());
    shuffleDeck(initQueue_);

    createPiles();
    rules::deal(lines_, cards_);
    startPlaying();
    return lines_;
}

const Lines& CardManager::adjustSavedGameCards(const SavedBoard& saved) {
    // Needs an entry in gameCards for each of the piles. The snapshot of a board that is not dealt
    // has none, so it can't be passed here.
    createPiles();
    for (std::size_t pile = 0; pile < piles::count; ++pile) {
        for (const CardStruct& entry : saved.gameCards[pile]) {
            // createPiles has already put a new placeholder at the bottom of each pile; a saved
            // one would be a second.
            if (entry.isPlaceholder())
                continue;
            Card& card = cardOfId(cardId(entry.value, entry.type));
            card.setOpen(entry.open);
            card.place = static_cast<int>(piles::kindOf(pile));
            lines_[pile].push_back(&card);
        }
    }
    startPlaying();
    return lines_;
}

void CardManager::clear() {
    for (const Pile& pile : lines_) {
        for (const Card* entry : pile) {
            entry->interface->clear();
            entry->interface->removeFromParent();
        }
    }
    // The piles go before the placeholders, because their lowest entries point at them and would
    // be left without a sprite.
    lines_.clear();
    placeholders_ = {};
    undoManager_.moves.clear();
    undoManager_.gameElements.setTimerActive(false);
    undoManager_.gameElements.reset();
    shuffleDeck({});
}

void CardManager::save(JsonWriter& json) const {
    writeSavedBoard(json, snapshot());
}

SavedBoard CardManager::snapshot() const {
    SavedBoard board{.gameType = gameType_,
                     .scoringType = undoManager_.gameType,
                     .score = score(),
                     .times = time(),
                     .moves = move(),
                     .timerActive = undoManager_.gameElements.timerActive(),
                     .history = undoManager_.moves,
                     .initQueue = initQueue_};
    for (const Pile& pile : lines_) {
        auto& entries = board.gameCards.emplace_back();
        for (const Card* entry : pile)
            entries.push_back({*entry, entry->isOpen()});
    }
    return board;
}

Card& CardManager::cardOfId(int id) {
    // Ids start at 1, so id 1 is entry 0.
    return deck_[id - 1];
}

void CardManager::shuffleDeck(const std::vector<int>& order) {
    if (order.empty())
        utilsearch::randomize(cards_, clockSeed());
    else
        std::ranges::transform(order, cards_.begin(), [this](int id) { return &cardOfId(id); });
}

void CardManager::createPiles() {
    lines_.clear();
    for (std::size_t pile = 0; pile < piles::count; ++pile) {
        // A placeholder gets no manager here, unlike the 52 cards, so it takes no touch itself. As
        // entry 0 it gives even an empty pile a back() to ask for its sprite or value.
        placeholders_[pile] = withSprite({.place = static_cast<int>(piles::kindOf(pile))});
        lines_.push_back({&placeholders_[pile]});
    }
}

void CardManager::startPlaying() {
    reorderLinkedLists();
    resumePlaying();
}

// Play

void CardManager::cardClicked(CardInterface& sprite) {
    const auto from = placeOf(sprite);
    if (!from || !isPlaying())
        return;

    // A top card tries the fountains first and then the slots. A card with others on it, or one
    // that lies on a fountain, tries the slots only. The second attempt runs only if the first
    // moved nothing, so the place is still right.
    const bool isTopCard = rules::isTop(lines_, *from) && !piles::isFountain(from->pile);
    const bool moved = (isTopCard && placeCardInFountain(*from)) || placeCardsInSlots(*from);
    report(&CardManagerDelegate::cardClicked, isTopCard ? ClickKind::TopCard : ClickKind::Other, moved);
    if (!moved) {
        flashRun(*from, cardanimations::shakeInvalid);
        layOut({from->pile});
    }
}

void CardManager::checkMoveForCard(CardInterface& sprite) {
    const auto from = placeOf(sprite);
    if (!from || !isPlaying())
        return;

    // The target is looked up before anything is laid out, since it depends on where the finger
    // left the sprite. Without a target, the layout below returns the run to its pile.
    const auto target = dropTarget(*from);
    if (target)
        moveCards(*from, *target);
    report(&CardManagerDelegate::cardClicked, ClickKind::TopCard, target.has_value());
    layOut(target ? std::vector{*target, from->pile} : std::vector{from->pile});
}

void CardManager::cardLetGo(CardInterface& sprite) {
    // Doesn't ask whether the board is playing: a card that was held when the board stopped must
    // still go back.
    if (const auto place = placeOf(sprite))
        layOut({place->pile});
}

void CardManager::menuHasTouchAtPoint(Vec2 point) {
    // The top card may be turning, and a press is for the pile, not for the sliver of it that shows.
    if (isPlaying() && lines_[piles::stock].back()->interface->restingBox().contains(point))
        distroCardPressed();
}

void CardManager::distroCardPressed() {
    if (!isPlaying())
        return;

    const std::size_t drawCount = drawCountOf(gameType_);
    // Reported before the piles change, so the delegate still sees the old ones. The number is
    // that of the game type, even if the stock holds fewer cards.
    if (rules::cardsIn(lines_[piles::stock]) == 0)
        report(&CardManagerDelegate::allCardsMovedBack);
    else
        report(&CardManagerDelegate::distroCardMoved, static_cast<int>(drawCount));
    undoManager_.addMove(rules::pressStock(lines_, drawCount));
    layOut({piles::waste, piles::stock});
}

void CardManager::undo() {
    // takeBackMove is reached only on a dealt board that is not won, so a refused undo leaves the
    // history as it was.
    const auto last = lines_.empty() || isWon() ? std::nullopt : undoManager_.takeBackMove();
    if (!last)
        return;

    const bool turnsCards = last->isDraw() || last->isRecycle();
    if (turnsCards)
        raiseTurningCards(lines_, *last);
    rules::takeBack(lines_, *last);
    reorderLinkedLists();
    layOut(turnsCards ? std::vector{piles::waste, piles::stock} : std::vector{last->from.pile, last->to});

    checkIfAutoCompleteAvailable();
    solitaireAI_.trackGame(lines_);
    checkIfSmartUndoAvailable();
}

void CardManager::hint() {
    if (lines_.empty())
        noMoveCanBeMade();
    else
        solitaireAI_.hint(lines_);
}

void CardManager::userGetHint(const Card& card) {
    // A card that lies in no pile costs no points and flashes nothing.
    if (const auto place = placeOf(*card.interface)) {
        undoManager_.gameElements.addPoints(hintPoints);
        flashRun(*place, cardanimations::shakeValid);
    }
}

void CardManager::addSmartUndoPoint() {
    if (smartUndoPoints_.add(historyDepth()))
        checkIfSmartUndoAvailable();
}

void CardManager::stopPlaying() {
    undoManager_.gameElements.setTimerActive(false);
    setTouchable(false);
}

void CardManager::resumePlaying() {
    if (lines_.empty() || isWon())
        return;
    undoManager_.gameElements.setTimerActive(true);
    setTouchable(true);
}

std::optional<std::size_t> CardManager::dropTarget(Place from) const {
    // The lowest pile index that both takes the card and touches its box wins, not the one with
    // the largest overlap: between piles 2 and 4, it is 2.
    const Rect dropped = rules::entryAt(lines_, from).interface->boundingBox();
    for (std::size_t to = 0; to < piles::count; ++to)
        if (rules::canMove(lines_, from, to) && dropped.intersects(lines_[to].back()->interface->boundingBox()))
            return to;
    return std::nullopt;
}

bool CardManager::placeCardInFountain(Place from) {
    const auto fountain = rules::firstToTake(piles::fountains, lines_, from);
    if (fountain)
        moveCards(from, *fountain);
    return fountain.has_value();
}

bool CardManager::placeCardsInSlots(Place from) {
    const auto slot = rules::firstToTake(piles::slots, lines_, from);
    if (slot)
        moveCards(from, *slot);
    return slot.has_value();
}

void CardManager::moveCards(Place from, std::size_t to) {
    // The links are renewed before the layout is reported, so the delegate never meets old ones.
    // The move is recorded before the smart undo check, which goes by the depth of the history.
    // The check for the end comes last because it stops the board.
    const Move made = rules::moveCards(lines_, from, to);
    reorderLinkedLists();
    layOut({from.pile, to});
    undoManager_.addMove(made);

    solitaireAI_.trackGame(lines_);
    checkIfAutoCompleteAvailable();
    checkIfSmartUndoAvailable();
    checkIfGameEnded();
}

void CardManager::flashRun(Place from, void (*flash)(const Card&)) const {
    const Pile& pile = lines_[from.pile];
    for (std::size_t index = from.index; index < pile.size(); ++index)
        flash(*pile[index]);
}

void CardManager::layOut(const std::vector<std::size_t>& changed) {
    report(&CardManagerDelegate::linesHasNewLayout, changed);
    // Opening a card unlocks it, and so may the owner's layout.
    if (!isPlaying())
        setTouchable(false);
}

void CardManager::reorderLinkedLists() {
    // Every link is worked out anew, so a card that has become the top of its pile loses its old
    // one.
    for (std::size_t pile = 0; pile < lines_.size(); ++pile)
        for (std::size_t index = 0; index < lines_[pile].size(); ++index)
            lines_[pile][index]->interface->next = linkOf(lines_, {pile, index});
}

void CardManager::setTouchable(bool touchable) {
    for (const Pile& pile : lines_)
        for (const Card* entry : pile)
            entry->interface->touchable = touchable;
}

// What follows a move or an undo

void CardManager::checkIfAutoCompleteAvailable() {
    // The answer is reported when it is false too, so that an offer made earlier can be withdrawn,
    // as after an undo.
    if (!isMatch(gameType_))
        report(&CardManagerDelegate::autocompleteAvailable, canAutoComplete(lines_));
}

void CardManager::checkIfSmartUndoAvailable() {
    const bool available = smartUndoPoints_.isAvailableAt(historyDepth());
    if (available)
        report(&CardManagerDelegate::smartUndoAvailable);
    // If smart undo is available but no points are listed, nothing is dropped and no change of
    // state is reported.
    if (available && smartUndoPoints_.points().empty())
        return;
    smartUndoPoints_.dropAbove(historyDepth());
    report(&CardManagerDelegate::smartUndoStateChanged, smartUndoPoints_.points());
}

void CardManager::checkIfGameEnded() {
    if (!isWon())
        return;
    // Comes before the stop, so the clock still counts as active in a snapshot taken during this
    // report, although isPlaying() is already false.
    report(&CardManagerDelegate::gameEnded);
    stopPlaying();
}

void CardManager::scoreChanged(int score) {
    report(&CardManagerDelegate::scoreChanged, score);
}

void CardManager::movesChanged(int moves) {
    report(&CardManagerDelegate::movesChanged, moves);
}

void CardManager::timesChanged(int seconds) {
    report(&CardManagerDelegate::timesChanged, seconds);
}

void CardManager::moveAvailableWithCard(Card& card) {
    // Finding a hint is free; the points are taken only when userGetHint is called.
    report(&CardManagerDelegate::hintAvailable, card);
}

void CardManager::noMoveCanBeMade() {
    report(&CardManagerDelegate::noHint);
}

void CardManager::gameHasNoSolution() {
    report(&CardManagerDelegate::gameHasNoSolution);
}

// State

bool CardManager::isWon() const {
    return rules::isWon(lines_);
}

bool CardManager::isPlayable(const CardInterface& sprite) const {
    const auto place = placeOf(sprite);
    // A held card asks this again at each move and at the end of the touch, so one that is covered
    // or stopped halfway is let go instead of dropped.
    return place && takesTouches_ && isPlaying() && rules::isPlayable(lines_, *place);
}

Place CardManager::getPlace(const Card& card) const {
    return rules::getPlace(lines_, card);
}

Card* CardManager::findCard(const CardInterface& sprite) const {
    const auto place = placeOf(sprite);
    return place ? &rules::entryAt(lines_, *place) : nullptr;
}

std::optional<Place> CardManager::placeOf(const CardInterface& sprite) const {
    // Compares sprite addresses, entry by entry. A board without piles finds nothing, so late
    // touches on its sprites have no effect.
    return rules::findPlace(lines_, [&sprite](const Card& entry) { return entry.interface.get() == &sprite; });
}

std::optional<std::string_view> CardManager::findInconsistency() const {
    for (std::size_t pile = 0; pile < lines_.size(); ++pile)
        for (std::size_t index = 0; index < lines_[pile].size(); ++index)
            if (lines_[pile][index]->interface->next != linkOf(lines_, {pile, index}))
                return "a sprite's link does not follow its pile";
    return solitaire::findInconsistency(snapshot());
}

} // namespace solitaire
