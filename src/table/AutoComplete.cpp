/*
 * Shows the button that offers to finish the game, and plays the remaining cards once it is
 * pressed. A press locks the board, tells the owner and starts autoComplete, which clicks one card
 * and schedules itself again until no line has a card left. The autoCompleting_ flag goes up at
 * the press and is not lowered here.
 */
#include "table/AutoComplete.h"

#include "core/Localization.h"

namespace solitaire {
namespace {

constexpr float secondsPerCard = 0.03f;

/// With every card open, this one always fits its fountain. The first slot wins a tie.
const Card* lowestTopCard(const Lines& lines) {
    const Card* lowest = nullptr;
    // A line must hold at least its placeholder, because its last card is read unchecked.
    for (const std::size_t slot : piles::slots)
        if (const Card* top = lines[slot].back(); !top->isPlaceholder() && (!lowest || top->value < lowest->value))
            lowest = top;
    return lowest;
}

} // namespace

void AutoComplete::offer(bool available) {
    const bool shown = available && !autoCompleting_ && !board_.isWon();
    // The button is made at the first real offer; later calls only show or hide it.
    if (shown && !autoCompleteButton_)
        addOfferButton();
    if (autoCompleteButton_) {
        autoCompleteButton_->setVisible(shown);
        autoCompleteButton_->isTouchable(shown, false);
    }
}

std::optional<float> AutoComplete::bottomOfOffer() const {
    return autoCompleteButton_ && autoCompleteButton_->isVisible() ? std::optional(autoCompleteButton_->boundingBox().y)
                                                                   : std::nullopt;
}

void AutoComplete::addOfferButton() {
    autoCompleteButton_ = &addButton(table_,
                                     {.frame = "bttn_auto_complete.png",
                                      .position = table_.contentSize().at(0.5f, 0.22f),
                                      .size = Size{0.8f, 0.2f} * table_.contentRect.width,
                                      .title = localize("GAME_AUTOC")},
                                     [this](TarqButton&) { onAutoCompletePressed(); });
}

void AutoComplete::onAutoCompletePressed() {
    // Raised before the first click, so that an offer made during the run keeps the button hidden.
    autoCompleting_ = true;
    board_.ignoreTouches();
    accepted_();
    autoComplete();
}

void AutoComplete::autoComplete() {
    // The card is looked up afresh each time, as the last click has changed the lines. The round
    // that finds none ends the run.
    if (const Card* card = lowestTopCard(board_.lines())) {
        board_.cardClicked(*card->interface);
        table_.run(after(secondsPerCard, [this] { autoComplete(); }));
    }
}

} // namespace solitaire
