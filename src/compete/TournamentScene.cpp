/*
 * Draws the bracket and acts as the tournament's delegate: arrivals and eliminations go on to the
 * bracket view, and an announced stage leads, after a pause, to the match. The state found on
 * entry decides what is shown. The tournament outlives this screen, so the constructor registers
 * as delegate and onExit withdraws. Ways out pass through quitGame or abandon, which make sure
 * that a running tournament is not left behind when the player goes to the menu.
 */
#include "compete/TournamentScene.h"

#include "compete/BracketView.h"
#include "core/Localization.h"
#include "core/Player.h"
#include "services/InternetStatusChecker.h"
#include "services/ThirdPartyManager.h"
#include "ui/SimpleHeader.h"
#include "ui/TarqActivityIndicator.h"
#include "ui/WarningView.h"
#include "ui/newgame.h"
#include "ui/pictures.h"

#include <utility>

namespace solitaire {
namespace {

constexpr Color statusBarColor{2, 71, 73, 233};
constexpr float widestStatus = 0.94f; // of the screen
constexpr int overlayZOrder = 4000;

// In seconds
constexpr float linesDelay = 0.6f;
constexpr float announcementTime = 3;
constexpr float shortestConnecting = 1.5f;
constexpr float resultTime = 4;
constexpr float lostConnectionTime = 2.5f;
constexpr std::uint64_t longestAbsence = 10;

std::string_view announcementOf(TournamentState stage) {
    switch (stage) {
    case TournamentState::QuarterFinal: return "TOUR_QUART";
    case TournamentState::SemiFinal: return "TOUR_SEMI";
    case TournamentState::Final: break;
    }
    return "TOUR_FINAL";
}

} // namespace

std::shared_ptr<TournamentScene> TournamentScene::createScene(int fee) {
    auto screen = std::make_shared<TournamentScene>();
    screen->setName(std::string(nodeName));
    // A kept fee stays as it was in the shared tournament, where the final's prize is worked out
    // from it.
    if (fee != keepTournamentFee)
        TournamentObject::getInstance().fee = fee;
    ThirdPartyManager::logScreen("TournamentScreen");
    return screen;
}

TournamentScene::TournamentScene() {
    listenForBackKey([this] { quitGame(false); });
    InternetStatusChecker::getInstance().attach(*this);
    addStatusBar();
    bracket_ = &add<BracketView>(contentRect);
    // May call tournamentStarted or showStatus before it returns, so the status label and the
    // bracket must exist by now.
    showTournament();
    addTopBar();
}

void TournamentScene::onExit() {
    InternetStatusChecker::getInstance().detach(*this);
    // Another screen may have registered itself in the meantime, and its registration must
    // survive.
    if (tournament_.delegate == this)
        tournament_.delegate = nullptr;
    // A running tournament is kept for the match that comes next; a finished one is cleared, so
    // that the next screen starts anew.
    if (tournament_.isFinished())
        tournament_.reset();
}

// What it shows

void TournamentScene::addStatusBar() {
    const float width = contentSize().width;
    add<LayerColor>(statusBarColor, Rect{0, 0, width, 0.15f * width});
    status_ = &addLabelOfWidth(*this, localize("TOUR_WAIT"), Vec2{0.5f, 0.06f} * width, 0.6f * contentRect.width, 1);
    // The height of the waiting text becomes the limit for later texts, which showStatus fits into
    // it.
    statusHeight_ = status_->boundingBox().height;
}

void TournamentScene::addTopBar() {
    const float unit = contentRect.width;
    addHeader(*this, "GT_TOUR", {0, contentRect.height - 0.1f * unit, contentSize().width, 0.1f * unit});
    addButton(*this,
              {.frame = "btn_close.png",
               .position = {0.05f * unit, contentSize().height - 0.05f * unit},
               .size = square(0.08f * unit)},
              [this](TarqButton&) { quitGame(false); });
}

void TournamentScene::showStatus(std::string_view key) {
    status_->setText(localize(key));
    fitInto(*status_, {widestStatus * contentSize().width, statusHeight_});
}

void TournamentScene::showTournament() {
    tournament_.delegate = this;
    // This state means that no match of the player's has been decided, since a win or a loss moves
    // the tournament on to a later stage.
    if (tournament_.state() == TournamentState::QuarterFinal)
        tournament_.startNewTournament();
    else if (tournament_.isFinished())
        showResult();
    else
        tournamentStarted(tournament_.players());
}

void TournamentScene::showResult() {
    if (tournament_.status() == TournamentStatus::Lost) {
        // After a loss the bracket is not filled in, and the message takes the centre of the
        // screen.
        status_->setPosition(contentSize().center());
        showStatus("TOUR_LOST");
        logGameFail(GameType::Tournament);
    } else {
        tournamentStarted(tournament_.players());
        showStatus(tournament_.status() == TournamentStatus::First ? "TOUR_FIRST" : "TOUR_SECOND");
    }
    run(after(resultTime, [this] { quitGame(true); }));
}

void TournamentScene::tournamentStarted(const std::vector<Contestant>& players) {
    bracket_->placeEntrants(players, tournament_.state());
    run(after(linesDelay, [this] { placeLines(); }));
}

void TournamentScene::placeLines() {
    // Runs after a delay, so it reads the tournament afresh and includes what has changed since
    // the entrants were placed.
    bracket_->placeLines(tournament_.players(), tournament_.state());
    bracket_->placeTrophy(tournament_.players(), tournament_.status());
    eliminatedIndicesUpdated(tournament_.eliminated());
}

void TournamentScene::newPlayerComesToTournament(std::size_t slot, const Contestant& player) {
    // A slot may have no box; the arrival is then not drawn.
    if (UserBox* box = bracket_->box(slot))
        box->showAvatar(player.avatar);
}

void TournamentScene::eliminatedIndicesUpdated(const std::vector<std::size_t>& slots) {
    for (const std::size_t slot : slots)
        if (UserBox* box = bracket_->box(slot))
            box->turnGrey();
}

// On to the next match

void TournamentScene::tournamentNewStageIsAvailable(TournamentState stage) {
    showStatus(announcementOf(stage));
    bracket_->showVersus(stage);
    run(after(announcementTime, [this] { goToGame(); }));
}

void TournamentScene::goToGame() {
    addBusyOverlay(*this, "ACT_ESTAB", overlayZOrder);
    // A question about leaving that is still open would otherwise stay up while the match is being
    // opened.
    closeWarning(true);
    run(after(shortestConnecting + randomReal(), newgame::startTournamentMatch));
}

// The ways out

void TournamentScene::quitGame(bool confirmed) {
    // A finished tournament has nothing left to forfeit, so it needs no question. A running one is
    // given up if confirmed; otherwise the question is asked, unless a warning is up already, so
    // repeated presses of the back key do not stack questions.
    if (tournament_.isFinished()) {
        navigation().showMenu(MenuMode::AfterGame);
    } else if (confirmed) {
        abandon(MenuMode::AfterGame);
        logGameFail(GameType::Tournament);
    } else if (!warning_) {
        askToQuit();
    }
}

void TournamentScene::askToQuit() {
    warning_ = &addWarning(*this, WarningType::LeaveTournament, 2, [this](TarqButton& answer) {
        closeWarning(false);
        if (answer.tag() == WarningView::okTag)
            quitGame(true);
    });
}

void TournamentScene::update() {
    // Only one warning is tracked, so an open question has to go before its pointer is
    // overwritten.
    closeWarning(false);
    warning_ = &addWarning(*this, WarningType::InternetRequired);
    // Passes as confirmed, so a running tournament is forfeited without a question.
    run(after(lostConnectionTime, [this] { quitGame(true); }));
}

void TournamentScene::timeElapsedInBg(std::uint64_t seconds) {
    // Exactly 10 seconds away is still accepted; 11 ends the tournament.
    if (seconds > longestAbsence)
        abandon(MenuMode::SessionExpired);
}

void TournamentScene::closeWarning(bool animated) {
    if (warning_)
        std::exchange(warning_, nullptr)->removeFromParent(animated);
}

void TournamentScene::abandon(MenuMode mode) {
    // onExit resets only a finished tournament, so without this a running one would go on being
    // simulated behind the menu.
    tournament_.reset();
    navigation().showMenu(mode);
}

} // namespace solitaire
