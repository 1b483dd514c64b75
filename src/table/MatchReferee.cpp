/*
 * Brings a match to its end by collecting two finishes, the player's and the opponent's, in the
 * shared game state. The first finish starts a countdown, the second leads to the decision, and a
 * countdown that runs out forces the missing one. Closing the match stops the countdown and the
 * board, and makes later finishes return at once.
 */
#include "table/MatchReferee.h"

#include "compete/TournamentObject.h"
#include "core/Localization.h"
#include "core/Player.h"
#include "core/SoundPlayer.h"
#include "table/GameScene.h"
#include "table/layers.h"

namespace solitaire {
namespace {

constexpr int countdownTag = 1500;
constexpr int graceSeconds = 15;
constexpr float resultSeconds = 2;

constexpr int failedChecksToGiveUp = 15;
constexpr float lostConnectionSeconds = 2.5f;
constexpr std::uint64_t secondsAwayToGiveUp = 15;

} // namespace

void MatchReferee::playerFinishedGame() {
    if (closed_ || state_.gameOver)
        return;
    // Set before the check, which reads both flags to choose between countdown and decision.
    state_.gameOver = true;
    table_.cardManager().stopPlaying();
    checkGameStateForDuel();
}

void MatchReferee::aiFinishedGame(int score) {
    if (closed_ || state_.aiOver)
        return;
    state_.scoreToBeat = score;
    state_.aiOver = true;
    checkGameStateForDuel();
}

void MatchReferee::checkGameStateForDuel() {
    if (state_.gameOver && state_.aiOver)
        decide();
    else
        startCountdown();
}

void MatchReferee::startCountdown() {
    countdown_ = graceSeconds;
    // The flag tells who is being waited for: once the player is done the text counts for the
    // opponent, otherwise it urges the player.
    infoLabel_.showCountdown(countdownText(), state_.gameOver ? layers::infoText : layers::hurryText);
    table_.run(every(1, [this] { decreaseTimer(); }), countdownTag);
    if (state_.gameOver)
        buttons_.hideAllButExit();
}

void MatchReferee::decreaseTimer() {
    --countdown_;
    infoLabel_.setText(countdownText());
    if (countdown_ > 0)
        return;
    // At zero the side still playing is made to finish, which leads back through its own finish
    // method to the decision.
    if (state_.gameOver)
        table_.aiView()->noHint(); // It answers with its score.
    else
        playerFinishedGame();
}

std::string MatchReferee::countdownText() const {
    return localize(state_.gameOver ? "GAME_RC" : "GAME_YC", std::to_string(countdown_));
}

void MatchReferee::decide() {
    close();
    dialogs_.closeQuestions();
    buttons_.hideAll();

    // A tie goes to the player: 300 against 300 is won.
    const bool won = state_.score >= state_.scoreToBeat;
    if (!won)
        SoundPlayer::playSound(SoundNames::LoseEffect);
    // Needs the label that the countdown has made; the first finish always starts one, so it
    // exists by now.
    infoLabel_.setText(resultText(won));
    recordResult(won);
}

void MatchReferee::recordResult(bool won) {
    const bool inTournament = state_.gameType == GameType::Tournament;
    if (won && !inTournament) {
        // The win has to be recorded before its screen can show it.
        table_.recordWin();
        table_.showWinScreen();
        return;
    }
    if (inTournament)
        TournamentObject::getInstance().userDuelResult(won);
    else
        Player::getInstance().updatePlayerStats(GameType::Duel, state_.score, state_.moveCount, state_.secondCount,
                                                false, -1);
    // The result stays readable for two seconds before the table is left, for the bracket after a
    // tournament match and for the menu after a lost duel.
    table_.run(after(resultSeconds, [this, inTournament] { table_.quitGame(true, inTournament); }));
}

void MatchReferee::close() {
    closed_ = true;
    table_.stopAction(countdownTag);
    table_.cardManager().stopPlaying();
}

bool MatchReferee::countFailedCheck() {
    logInfo("lost connection count %d", ++failedChecks_);
    // The count wraps: the 14th failure leaves 14, the 15th leaves 0 and reports true, and
    // counting starts over.
    failedChecks_ %= failedChecksToGiveUp;
    return failedChecks_ == 0;
}

void MatchReferee::lostConnection() {
    if (!isMatch(state_.gameType))
        return;
    // Closing first keeps a score that still arrives from deciding the match during the delay
    // below.
    close();
    table_.aiView()->setVisible(false);
    for (const Card* card : table_.cardManager().cards())
        card->interface->run(fadeTo(0.4f, 50));
    dialogs_.showLostConnection();
    const auto afterLostConnection = [this] { table_.quitGame(true, false); };
    table_.run(after(lostConnectionSeconds, afterLostConnection));
}

void MatchReferee::timeElapsedInBg(std::uint64_t seconds) {
    // An absence of 14 seconds changes nothing; 15 end the match.
    if (seconds < secondsAwayToGiveUp || !isMatch(state_.gameType))
        return;
    close();
    if (state_.gameType == GameType::Tournament)
        TournamentObject::getInstance().reset();
    navigation().showMenu(MenuMode::SessionExpired);
}

} // namespace solitaire
