// The opponent of a duel or a tournament match: a small board that plays the player's own deal by following its hints.
// Only its fountains and its counters are shown.
#pragma once

#include "cards/CardManager.h"
#include "engine/Engine.h"

namespace solitaire {

class SolitaireAIViewDelegate {
public:
    /// The opponent has solved the deal, is stuck or was stopped. Told once.
    virtual void aiFinishedGame(int score) = 0;
    /// The host gives the match up for lack of a connection; the board itself never calls this.
    virtual void lostConnection() = 0;

protected:
    ~SolitaireAIViewDelegate() = default;
};

class SolitaireAIView final : public Layer, private CardManagerDelegate {
public:
    explicit SolitaireAIView(Rect frame);

    SolitaireAIViewDelegate* delegate = nullptr;

    /// Deals and starts to play.
    void initInterface(GameType type, std::vector<int> deck);
    /// Ends the opponent's game with the score it has. Nothing happens if it has ended already.
    void noHint() override;

    bool isActive() const { return active_; }
    const CardManager& cardManager() const { return cardManager_; }

private:
    void linesHasNewLayout(const std::vector<std::size_t>& changed) override;
    void scoreChanged(int score) override;
    void movesChanged(int moves) override;
    void timesChanged(int seconds) override;
    void gameEnded() override;
    void hintAvailable(Card& card) override;

    Size cardSize() const;
    Vec2 fountainPosition(std::size_t pile) const;
    void addCounters();
    void addCards();
    void layOutFountain(std::size_t pile);

    void requestHintAfter(float seconds);
    void requestHint();
    void finish();
    void endOfGame();

    CardManager cardManager_;
    Label* scoreLabel_ = nullptr;
    Label* movesLabel_ = nullptr;
    Label* timeLabel_ = nullptr;
    int lastScore_ = 0;
    bool active_ = false;
};

} // namespace solitaire
