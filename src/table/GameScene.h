// The table on which every mode is played. It hears the board, the opponent, the options and the player's finger, and
// hands each matter to the collaborator whose concern it is. It deals once: the next game is a new table.
#pragma once

#include "cards/CardManager.h"
#include "compete/SolitaireAIView.h"
#include "screens/OptionsScene.h"
#include "services/InternetStatusChecker.h"
#include "table/AutoComplete.h"
#include "table/GameState.h"
#include "table/HudButtons.h"
#include "table/InfoLabel.h"
#include "table/MatchReferee.h"
#include "table/NextGame.h"
#include "table/PileLayout.h"
#include "table/Scoreboard.h"
#include "table/TableBackground.h"
#include "table/TableDialogs.h"
#include "table/WinScreen.h"
#include "ui/Navigation.h"
#include "ui/TarqBaseLayer.h"

#include <optional>

namespace solitaire {

class GameScene final : public TarqBaseLayer,
                        public CardManagerDelegate,
                        public SolitaireAIViewDelegate,
                        public InternetObserver,
                        public OptionsDelegate {
public:
    static constexpr std::string_view nodeName = "gameScene";

    /// An empty deck gives a random deal.
    static std::shared_ptr<GameScene> createScene(GameType type, std::vector<int> deck, GameParameters params);
    /// Null when no usable game is saved.
    static std::shared_ptr<GameScene> createForSavedGame();
    /// A table without cards; the two above deal or restore them.
    GameScene(GameType type, std::unique_ptr<CardManager> board);

    /// The app may end after this. An unfinished classic game is saved; any other clears the save.
    void saveGame();
    static void removeSavedGame();
    void timeElapsedInBg(std::uint64_t seconds) { referee_.timeElapsedInBg(seconds); }

    /// Counts and pays the win of the game that has just ended, once; from here on the win outlasts the app.
    void recordWin();
    /// Shows the win that has been paid, the first time that it is called.
    void showWinScreen();
    /// Leaves for the bracket, or for the menu; for the menu the player is asked first unless `confirmed`.
    void quitGame(bool confirmed, bool toTournament);
    void startMatch(bool newDeal);
    /// Leaving needs no listener of its own.
    void addListenerToQuit() {}

    CardManager& cardManager() const { return *cardManager_; }
    /// Null outside a match.
    SolitaireAIView* aiView() const { return aiView_; }
    const GameState& gameState() const { return state_; }

    // From the board

    void linesHasNewLayout(const std::vector<std::size_t>& changed) override;
    void scoreChanged(int score) override;
    void movesChanged(int moves) override;
    void timesChanged(int seconds) override;
    void gameEnded() override;
    void hintAvailable(Card& card) override { cardManager_->userGetHint(card); }
    void noHint() override { infoLabel_.showNoHint(); }
    void autocompleteAvailable(bool available) override;
    void allCardsMovedBack() override;
    void distroCardMoved(int count) override;
    void cardClicked(ClickKind kind, bool accepted) override;

    // From the opponent and the connection

    void aiFinishedGame(int score) override { referee_.aiFinishedGame(score); }
    void lostConnection() override { referee_.lostConnection(); }
    void update() override;

    // From the options

    void soundOptionChanged(bool) override {}
    void leftHandOptionChanged(bool) override;
    void backgroundOptionChanged(int background) override;
    void deckOptionChanged(int) override { pileLayout_.changeDeckImages(); }
    void colorChanged() override;
    void optionsSceneRemoved() override;

private:
    void onExit() override;

    void startNewGame(std::vector<int> deck, GameParameters params);
    void loadSavedGame(const SavedBoard& saved);
    void addOpponent(const std::vector<int>& deck);
    void configureButtonsForGameType();

    void listen();
    bool isOnStock(const Touch& touch) const;
    void onTouchEnded(const Touch& touch);
    void onKeyReleased();
    void buttonPressed(HudButton button);
    void exitPressed();
    void showOptions();
    void replay();

    void classicGameEnded();
    void onClassicWon();
    void winningDealEnded();
    void onWinningDealWon();
    void exitScreenReturned(int code);
    void replayScreenReturned(bool sameDeal);
    void winScreenReturned(int code);
    void giveUp();

    GameState state_;
    std::unique_ptr<CardManager> cardManager_;
    SolitaireAIView* aiView_ = nullptr;
    TableBackground& background_;
    PileLayout pileLayout_{*this, *cardManager_};
    Scoreboard hudLabels_{*this, pileLayout_.geometry().cardSize().height};
    HudButtons hudButtons_;
    InfoLabel infoLabel_{*this};
    TableDialogs dialogs_{*this};
    AutoComplete autoComplete_;
    MatchReferee referee_{*this, state_, hudButtons_, infoLabel_, dialogs_};
    NextGame nextGame_{*this, state_};
    std::optional<WinResult> win_;
};

} // namespace solitaire
