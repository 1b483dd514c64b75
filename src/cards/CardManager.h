// One Klondike board: the cards with their sprites, the piles, the score and its history, and the hints. The owner
// shows the sprites, all under one parent, and puts them in place whenever the board reports a new layout.
#pragma once

#include "cards/Card.h"
#include "cards/CardManagerDelegate.h"
#include "cards/SavedBoard.h"
#include "cards/SmartUndo.h"
#include "cards/SolitaireAI.h"
#include "cards/UndoManager.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace solitaire {

class CardManager final : private InterfaceDelegate, private GameElementsDelegate, private SolitaireAIDelegate {
public:
    /// Not yet dealt.
    CardManager();
    /// Takes the counters, the history and the deal order; `adjustSavedGameCards` then builds the piles.
    explicit CardManager(const SavedBoard& saved);
    CardManager(const CardManager&) = delete;
    CardManager& operator=(const CardManager&) = delete;
    ~CardManager();

    CardManagerDelegate* delegate = nullptr;

    // Dealing and saving

    /// Deals, starts the clock and reports nothing. An order that is empty, or no deal order, gives a random deal.
    const Lines& placeCardsForGame(GameType type, std::vector<int> order);
    /// Builds the piles of what `readSavedBoard` gave, starts the clock and reports nothing.
    const Lines& adjustSavedGameCards(const SavedBoard& saved);
    /// Takes the sprites from their parent and the counters back to 0, for another deal.
    void clear();
    /// Adds the board's members to the object that is being written.
    void save(JsonWriter& json) const;
    SavedBoard snapshot() const;

    // Play. A board that is not playing ignores taps, drops and the stock; `touchable` only keeps the finger away.

    void cardClicked(CardInterface& sprite) override;
    void checkMoveForCard(CardInterface& sprite) override;
    /// Presses the stock if the point, in the space of the sprites' parent, lies on its top entry.
    void menuHasTouchAtPoint(Vec2 point);
    /// Draws from the stock or, if it is empty, recycles the waste.
    void distroCardPressed();
    /// Works on a stopped board too, but a win is final.
    void undo();
    /// Answers with `hintAvailable` or `noHint`.
    void hint();
    /// Charges for a hint and flashes the card with its run.
    void userGetHint(const Card& card);
    /// Answers with `autocompleteAvailable`, as every move does.
    void checkIfAutoCompleteAvailable();
    /// Marks the current depth of the history, up to three times.
    void addSmartUndoPoint();

    /// Stops the clock and locks the cards.
    void stopPlaying();
    /// Does nothing on a board that is won or not dealt.
    void resumePlaying();
    /// Keeps the finger off every card for good, while the clock runs and the owner plays on. Clearing `touchable`
    /// does not last, because a card that is opened becomes touchable.
    void ignoreTouches() { takesTouches_ = false; }

    // State

    /// Dealt, not stopped and not won: the clock runs.
    bool isPlaying() const { return undoManager_.gameElements.timerActive() && !isWon(); }
    bool isWon() const;
    GameType gameType() const { return gameType_; }
    int score() const { return undoManager_.gameElements.score(); }
    int move() const { return undoManager_.gameElements.moves(); }
    int time() const { return undoManager_.gameElements.times(); }

    const Lines& lines() const { return lines_; }
    /// The 52 cards.
    const std::vector<Card*>& cards() const { return cards_; }
    /// The order of the current deal.
    const std::vector<int>& initQueue() const { return initQueue_; }
    /// (0, 0) for a card that lies in no pile.
    Place getPlace(const Card& card) const;
    /// Null for a sprite that lies in no pile.
    Card* findCard(const CardInterface& sprite) const;

    /// What is wrong with a dealt board, if anything: the check of a saved game, and the sprites' links.
    std::optional<std::string_view> findInconsistency() const;

private:
    bool isPlayable(const CardInterface& sprite) const override;
    void cardLetGo(CardInterface& sprite) override;
    void scoreChanged(int score) override;
    void movesChanged(int moves) override;
    void timesChanged(int seconds) override;
    void moveAvailableWithCard(Card& card) override;
    void noMoveCanBeMade() override;
    void gameHasNoSolution() override;

    Card& cardOfId(int id);
    /// Puts the card list into the order or, if that is empty, shuffles it.
    void shuffleDeck(const std::vector<int>& order);
    void createPiles();
    void startPlaying();

    std::optional<Place> placeOf(const CardInterface& sprite) const;
    std::optional<std::size_t> dropTarget(Place from) const;
    /// Each moves the card, with its run, to the first such pile that takes it; false if none does.
    bool placeCardInFountain(Place from);
    bool placeCardsInSlots(Place from);
    void moveCards(Place from, std::size_t to);
    void flashRun(Place from, void (*flash)(const Card&)) const;
    void layOut(const std::vector<std::size_t>& changed);
    void reorderLinkedLists();
    void setTouchable(bool touchable);

    int historyDepth() const { return static_cast<int>(undoManager_.moves.size()); }
    void checkIfSmartUndoAvailable();
    void checkIfGameEnded();

    /// The delegate may have gone since the last report.
    template <class Report, class... Arguments>
    void report(Report what, Arguments&&... arguments) {
        if (delegate)
            (delegate->*what)(std::forward<Arguments>(arguments)...);
    }

    /// By id.
    std::array<Card, cardsInDeck> deck_;
    std::array<Card, piles::count> placeholders_;
    std::vector<Card*> cards_;
    Lines lines_;
    std::vector<int> initQueue_;
    SmartUndo smartUndoPoints_;
    GameType gameType_ = GameType::DrawOne;
    bool takesTouches_ = true;
    UndoManager undoManager_;
    SolitaireAI solitaireAI_{*this};
};

} // namespace solitaire
