/*
 * Runs one game at the table, from the deal or a restored board to the win screen and the way out.
 * The board reports to this scene as its delegate; the scene updates state_, the labels and the
 * layout, and sends the player's input back to the board. Matches are left to referee_, while
 * classic games and Winning Deals end here in gameEnded. A win is paid once into win_, which
 * showWinScreen needs before it opens. Leaving and new deals go through nextGame_.
 */
#include "table/GameScene.h"

#include "compete/SelectBetScreen.h"
#include "core/Player.h"
#include "core/SoundPlayer.h"
#include "services/ThirdPartyManager.h"
#include "table/ExitScreen.h"
#include "table/ReplayScreen.h"
#include "table/SavedGame.h"
#include "table/WinScreen.h"
#include "table/animation.h"
#include "table/layers.h"

#include <charconv>

namespace solitaire {
namespace {

/// Lets the last card land.
constexpr float celebrationDelay = 0.5f;

// Text that does not begin with a number leaves the 0 in place; "340x" gives 340.
int toNumber(std::string_view text) {
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

// A duel pays its bet times the factor; types without a case of their own pay 25.
int rewardOf(const GameState& state) {
    switch (state.gameType) {
    case GameType::DrawThree: return 40;
    case GameType::WinningDeal: return 50;
    case GameType::Duel: return duelRewardFactor * state.bet;
    default: return 25;
    }
}

WarningType quitWarningOf(GameType type) {
    switch (type) {
    case GameType::Duel: return WarningType::LeaveDuel;
    case GameType::Tournament: return WarningType::LeaveTournament;
    default: return WarningType::LeaveGame;
    }
}

// Goes by whether a picture is showing, not by the stored preference alone.
void logLook(bool hasPicture) {
    const Player& player = Player::getInstance();
    if (hasPicture)
        ThirdPartyManager::logEvent("BG_EVENT", "BackgroundUsed", std::to_string(player.preferenceInfo.background));
    else
        ThirdPartyManager::logEvent("BG_EVENT", "NoBackground", "0");
    ThirdPartyManager::logEvent("DECK_EVENT", std::to_string(player.selectedDeck()), "");
}

} // namespace

// Setting up

std::shared_ptr<GameScene> GameScene::createScene(GameType type, std::vector<int> deck, GameParameters params) {
    // The constructor makes the table the board's delegate, so reports made during the deal
    // already reach it.
    auto table = std::make_shared<GameScene>(type, std::make_unique<CardManager>());
    ThirdPartyManager::logScreen("GameScreen");
    table->startNewGame(std::move(deck), std::move(params));
    return table;
}

// Gives null when there is no saved game to load, so the caller must check.
std::shared_ptr<GameScene> GameScene::createForSavedGame() {
    const auto saved = savedgame::load();
    if (!saved)
        return nullptr;
    auto table = std::make_shared<GameScene>(saved->gameType, std::make_unique<CardManager>(saved->board));
    ThirdPartyManager::logScreen("SavedGameScreen");
    table->loadSavedGame(saved->board);
    return table;
}

// The auto-complete is built from *cardManager_, so the class must declare cardManager_ before
// autoComplete_: members are initialised in that order.
GameScene::GameScene(GameType type, std::unique_ptr<CardManager> board)
    : state_{.gameType = type}, cardManager_(std::move(board)), background_(add<TableBackground>(contentSize())),
      hudButtons_(*this, [this](HudButton button) { buttonPressed(button); }),
      autoComplete_(*this, *cardManager_, [this] {
          pileLayout_.keepFountainsVisible();
          hudButtons_.dimAllButExit();
      }) {
    setName(std::string(nodeName));
    cardManager_->delegate = this;
    InternetStatusChecker::getInstance().attach(*this);
    background_.showPicture(Player::getInstance().preferenceInfo.background);
    logLook(background_.isVisible());
    configureButtonsForGameType();
    listen();
}

// Undoes the constructor's two links, so that neither the internet checker nor the board calls a
// table that has left.
void GameScene::onExit() {
    InternetStatusChecker::getInstance().detach(*this);
    cardManager_->delegate = nullptr;
    // A table that another screen replaces was given up. One that goes down with the app keeps its parent.
    if (!parent() && isClassic(state_.gameType))
        removeSavedGame();
}

void GameScene::startNewGame(std::vector<int> deck, GameParameters params) {
    SoundPlayer::playSound(SoundNames::ShuffleCards);
    if (state_.gameType == GameType::Duel)
        state_.bet = toNumber(params["bet"]);
    if (state_.gameType == GameType::WinningDeal) {
        state_.scoreToBeat = toNumber(params["score"]);
        infoLabel_.showTarget(params["score"]);
    }
    cardManager_->placeCardsForGame(state_.gameType, std::move(deck));
    // The opponent's deck is read back from the board after the cards are placed, because deck has
    // been handed over by then.
    if (isMatch(state_.gameType))
        addOpponent(cardManager_->initQueue());
    pileLayout_.dealIn();
}

void GameScene::addOpponent(const std::vector<int>& deck) {
    const float width = contentSize().width;
    // Both sides depend on the width alone: a width of 1000 gives 640 by 300.
    aiView_ = &add<SolitaireAIView>(Rect{5, 10, 0.64f * width, 0.3f * width});
    aiView_->delegate = this;
    aiView_->initInterface(state_.gameType, deck);
}

void GameScene::configureButtonsForGameType() {
    hudButtons_.configure(state_.gameType, pileLayout_.geometry().leftHanded);
}

// Saving

void GameScene::loadSavedGame(const SavedBoard& saved) {
    cardManager_->adjustSavedGameCards(saved);
    // Set before scoreChanged, which then sees no difference and does not announce the restored
    // score as points just won.
    state_.score = cardManager_->score();
    scoreChanged(state_.score);
    movesChanged(cardManager_->move());
    timesChanged(cardManager_->time());
    pileLayout_.spreadOut();
    cardManager_->checkIfAutoCompleteAvailable();
}

// Keeps a save only for an unfinished classic game. At any other table this deletes the save, so a
// finished game cannot be resumed.
void GameScene::saveGame() {
    if (isClassic(state_.gameType) && !state_.gameOver)
        savedgame::store({state_.gameType, cardManager_->snapshot()});
    else
        removeSavedGame();
}

void GameScene::removeSavedGame() {
    savedgame::remove();
}

// The player's input

void GameScene::listen() {
    const auto ended = [this](const Touch& touch) { onTouchEnded(touch); };
    // This listener claims touches only once the game is over; during play they are left to the
    // cards and buttons.
    listenForTouches({.began = [this](const Touch&) { return state_.gameOver; }, .ended = ended});
    listenForBackKey([this] { onKeyReleased(); });

    // The stock is pressed where it belongs, and in front of the cards: its own may still be flying in, and the one
    // just drawn may not have left yet.
    const auto onTouchBegan = [this](const Touch& touch) { return isOnStock(touch); };
    addChild(std::make_shared<Node>(), layers::stockPad).listenForTouches({.began = onTouchBegan, .ended = ended});
}

// The box is asked for at each touch, so a move of the stock needs no new listener.
bool GameScene::isOnStock(const Touch& touch) const {
    return pileLayout_.geometry().stockBox().contains(touch.location);
}

// Both touch listeners end here. After a win, a touch anywhere they claim opens the win screen,
// even before the celebration is over. During auto-complete the stock does not react.
void GameScene::onTouchEnded(const Touch& touch) {
    if (state_.wonAlone())
        showWinScreen();
    else if (isOnStock(touch) && !autoComplete_.isRunning())
        cardManager_->distroCardPressed();
}

// A game that is over but not won ignores the back key; a running one asks before leaving.
void GameScene::onKeyReleased() {
    if (state_.wonAlone())
        showWinScreen();
    else if (!state_.gameOver)
        quitGame(false, false);
}

void GameScene::buttonPressed(HudButton button) {
    switch (button) {
    case HudButton::Exit: exitPressed(); break;
    case HudButton::Undo: cardManager_->undo(); break;
    case HudButton::Hint: cardManager_->hint(); break;
    // One button with two roles: in a match it ends the player's game, just as finishing the board
    // does, and elsewhere it opens the options.
    case HudButton::OptionsOrConcede: isMatch(state_.gameType) ? referee_.playerFinishedGame() : showOptions(); break;
    case HudButton::Replay: replay(); break;
    }
}

// A tournament goes straight to the warning, with no offer of another deal. Only classic games are
// offered the same deal again.
void GameScene::exitPressed() {
    if (state_.gameType == GameType::Tournament)
        quitGame(false, false);
    else if (state_.wonAlone())
        showWinScreen();
    else
        dialogs_.showExitScreen(isClassic(state_.gameType), [this](int code) { exitScreenReturned(code); });
}

void GameScene::replay() {
    dialogs_.showReplayScreen([this](int code) { replayScreenReturned(code == ReplayScreen::SameDeal); });
}

// The board's reports

void GameScene::linesHasNewLayout(const std::vector<std::size_t>& changed) {
    for (const std::size_t pile : changed)
        pileLayout_.layOut(pile);
}

void GameScene::scoreChanged(int score) {
    // The old score is needed here, so state_ is updated last: going from 340 to 350 shows a
    // difference of 10.
    if (score != state_.score)
        hudLabels_.showDifference(score - state_.score);
    hudLabels_.showScore(score);
    state_.score = score;
}

void GameScene::movesChanged(int moves) {
    hudLabels_.showMoves(moves);
    state_.moveCount = moves;
}

void GameScene::timesChanged(int seconds) {
    hudLabels_.showTime(seconds);
    state_.secondCount = seconds;
}

void GameScene::autocompleteAvailable(bool available) {
    autoComplete_.offer(available);
    // Must follow the offer, as it reads whether the button is now visible and where it ends.
    infoLabel_.keepTargetBelow(autoComplete_.bottomOfOffer());
}

void GameScene::allCardsMovedBack() {
    SoundPlayer::playSound(SoundNames::ShuffleCards);
}

void GameScene::distroCardMoved(int count) {
    SoundPlayer::playSound(count == 1 ? SoundNames::OpenSingle : SoundNames::OpenTriple);
}

void GameScene::cardClicked(ClickKind, bool accepted) {
    SoundPlayer::playSound(accepted ? SoundNames::CardClick : SoundNames::AccessDenied);
}

// Called for each failed connection check. The referee does the counting, and its answer decides
// when the connection is given up as lost.
void GameScene::update() {
    if (referee_.countFailedCheck())
        lostConnection();
}

// The options

void GameScene::showOptions() {
    dialogs_.showOptionsShade();
    OptionsScene::embedIn(*this, *this);
    // Play stands still until optionsSceneRemoved resumes it.
    cardManager_->stopPlaying();
}

// The argument is not used: the buttons take the side from the layout's geometry.
void GameScene::leftHandOptionChanged(bool) {
    pileLayout_.layOutAll();
    configureButtonsForGameType();
}

void GameScene::backgroundOptionChanged(int background) {
    // A negative number leaves the present picture as it is.
    if (background >= 0)
        background_.showPicture(background);
}

void GameScene::colorChanged() {
    dialogs_.showOptionsShade();
    navigation().changeBg();
}

void GameScene::optionsSceneRemoved() {
    dialogs_.removeOptionsShade();
    // A game that is over must not start playing again when the options close.
    if (!state_.gameOver)
        cardManager_->resumePlaying();
}

// The end of the game

void GameScene::gameEnded() {
    // A match is not over just because the player is done, so gameOver is left alone here and the
    // referee takes over.
    if (isMatch(state_.gameType)) {
        referee_.playerFinishedGame();
        return;
    }
    // From here on saveGame stores nothing and the scene's own listener claims touches.
    state_.gameOver = true;
    // Auto-complete plays on under a dialog, whose answers would throw the result away.
    dialogs_.closeQuestions();
    isClassic(state_.gameType) ? classicGameEnded() : winningDealEnded();
}

void GameScene::classicGameEnded() {
    // In this order: a kill in between may lose the win, but never leaves the game to be won again.
    removeSavedGame();
    recordWin();
    hudButtons_.dimAllButExit();
    run(after(celebrationDelay, [this] { onClassicWon(); }));
}

// The player may have opened the win screen by a touch before the waterfall ends; the later call
// then does nothing.
void GameScene::onClassicWon() {
    animation::waterfall(cardManager_->lines(), [this] { showWinScreen(); });
}

// Finishing the board is not yet a win here; wonAlone decides. A lost deal is entered in the
// statistics but leaves win_ empty, so no win screen can open.
void GameScene::winningDealEnded() {
    infoLabel_.showWinningDealResult(state_.wonAlone());
    if (state_.wonAlone()) {
        recordWin();
        run(after(celebrationDelay, [this] { onWinningDealWon(); }));
    } else
        Player::getInstance().updatePlayerStats(state_.gameType, state_.score, state_.moveCount, state_.secondCount,
                                                false, 0);
    hudButtons_.centreExit();
    hudButtons_.hideAllButExit();
}

// Does not lead on to the win screen; a touch, the back key or the exit button opens it.
void GameScene::onWinningDealWon() {
    animation::caroussel(cardManager_->lines());
}

// Pays at most once per table and keeps the result for the win screen. The values are passed by
// position, so their order matters.
void GameScene::recordWin() {
    if (!win_)
        win_ = payWin({state_.secondCount, state_.moveCount, state_.score, state_.gameType, rewardOf(state_)});
}

void GameScene::showWinScreen() {
    // The order of the two tests matters: a call that comes before the win is recorded stops at
    // the first and does not use up the one showing.
    if (!win_ || std::exchange(state_.winScreenShown, true))
        return;
    WinScreen& screen = addChild(std::make_shared<WinScreen>(), layers::winScreen);
    screen.resultCallback = [this](int code) { winScreenReturned(code); };
    screen.initOptions(*win_);
}

// Leaving

void GameScene::exitScreenReturned(int code) {
    // Playing the same deal again does not count as giving up. Leaving and a new deal do, and
    // giveUp has to run before either begins.
    if (code != ExitScreen::SameDeal)
        giveUp();
    // Leaving skips the quit warning, since the choice in the dialog already confirmed it.
    if (code == ExitScreen::NewDeal || code == ExitScreen::SameDeal)
        startMatch(code == ExitScreen::NewDeal);
    else
        quitGame(true, false);
}

void GameScene::replayScreenReturned(bool sameDeal) {
    if (!sameDeal)
        giveUp();
    startMatch(!sameDeal);
}

// The game is already won, so nothing is given up here. Codes other than these two leave the table
// as it is.
void GameScene::winScreenReturned(int code) {
    if (code == WinScreen::Exit)
        quitGame(true, false);
    else if (code == WinScreen::NewGame)
        startMatch(true);
}

void GameScene::giveUp() {
    logGameFail(state_.gameType);
    // The table stays while the next opponent is sought, and this match must not be decided meanwhile.
    if (isMatch(state_.gameType))
        referee_.close();
}

// The way to the bracket comes first and needs no confirmation. An unconfirmed call only shows the
// warning, whose acceptance calls this again with confirmed set and so reaches the menu.
void GameScene::quitGame(bool confirmed, bool toTournament) {
    if (toTournament)
        nextGame_.toBracket();
    else if (confirmed)
        nextGame_.toMenu();
    else
        dialogs_.showQuitWarning(quitWarningOf(state_.gameType), [this] { quitGame(true, false); });
}

// A replay hands on the board's initQueue instead of having a new deck dealt.
void GameScene::startMatch(bool newDeal) {
    if (newDeal)
        nextGame_.newDeal();
    else
        nextGame_.sameDeal(cardManager_->initQueue());
}

} // namespace solitaire
