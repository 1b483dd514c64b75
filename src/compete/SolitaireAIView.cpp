/*
 * Plays a deal by itself through a loop of timers and hints: a timer asks the card manager for a
 * hint, hintAvailable carries it out as a press or a click, then starts the next timer. The
 * manager's other callbacks redraw the piles and the counters. The loop ends when the game does,
 * when no hint is left or when the host calls noHint. These all lead to finish(), where active_
 * lets the closing steps run once per deal.
 */
#include "compete/SolitaireAIView.h"

#include "cards/cardutils.h"
#include "core/Localization.h"
#include "core/Player.h"
#include "core/timeconversion.h"
#include "ui/pictures.h"

#include <algorithm>
#include <array>
#include <utility>

namespace solitaire {
namespace {

// Just under the quarter of the width that fountainPosition allots to a fountain, so neighbours
// stay apart: on a board 200 wide, cards are 48 wide and their centres 50 apart.
constexpr float cardWidthShare = 0.24f;
constexpr int counterOpacity = 150;
constexpr int fountainOpacity = 155;
constexpr float cardMoveSeconds = 0.02f;

constexpr float firstHintDelay = 2.5f;

struct Pause {
    float shortest;
    float longest;
};

/// Equally likely, so the opponent is slow half of the time.
constexpr std::array pauses{Pause{0.85f, 1.55f}, Pause{1.05f, 1.75f}, Pause{1.45f, 2.05f}, Pause{1.45f, 2.05f}};

/// The opponent goes easy on a player's first games.
float beginnerDelay(const Player& player) {
    // With no games played the delay is 16 * 0.05 = 0.8 seconds, after 10 games it is 0.3, and
    // from 16 games on it is zero.
    constexpr std::uint64_t gamesToLearn = 16;
    constexpr float secondsPerGame = 0.05f;
    const std::uint64_t entered = std::uint64_t{player.duelInfo.matchPlayed} + player.singleInfo.matchPlayed +
                                  player.tripleInfo.matchPlayed + player.winningDealInfo.matchPlayed +
                                  player.tournamentInfo.tournamentPlayed;
    // The minimum keeps the unsigned subtraction from wrapping round to a huge delay once more
    // than 16 games are played.
    return secondsPerGame * static_cast<float>(gamesToLearn - std::min(entered, gamesToLearn));
}

// A newcomer's opponent waits between 0.85 + 0.8 = 1.65 and 2.05 + 0.8 = 2.85 seconds, an
// experienced player's between 0.85 and 2.05.
float thinkingTime() {
    const Pause pause = pauses[randomInt(0, static_cast<int>(pauses.size()) - 1)];
    return beginnerDelay(Player::getInstance()) + randomReal(pause.shortest, pause.longest);
}

} // namespace

SolitaireAIView::SolitaireAIView(Rect frame) {
    setFrame(frame);
    cardManager_.ignoreTouches();
}

void SolitaireAIView::initInterface(GameType type, std::vector<int> deck) {
    if (!scoreLabel_)
        addCounters();
    // The labels and the delegate must be in place before the manager is cleared, because the
    // counter callbacks write to the labels without a null check.
    cardManager_.delegate = this;
    cardManager_.clear();
    cardManager_.placeCardsForGame(type, std::move(deck));
    active_ = true;
    // Takes its sprites from the manager's lines, so the cards must have been placed by now.
    addCards();
    requestHintAfter(firstHintDelay);
}

// The board

Size SolitaireAIView::cardSize() const {
    return Size{1, cardutils::cardAspect} * (cardWidthShare * contentSize().width);
}

Vec2 SolitaireAIView::fountainPosition(std::size_t pile) const {
    // The centre of the pile's quarter: on a board 400 wide, pile 0 lies at x = 50 and pile 3 at x
    // = 350.
    const auto [width, height] = contentSize();
    return {(static_cast<float>(pile) + 0.5f) * 0.25f * width, height - cardSize().height + 10};
}

/// They get their texts when the board is cleared for its deal.
void SolitaireAIView::addCounters() {
    const auto addCounter = [this](float across) {
        const float cardHeight = cardSize().height;
        Label& label =
            addLabel(*this, "", contentSize().at(across, 1) - Vec2{0, 0.25f * cardHeight}, 0.28f * cardHeight);
        label.setOpacity(counterOpacity);
        return &label;
    };
    scoreLabel_ = addCounter(0.2f);
    movesLabel_ = addCounter(0.6f);
    timeLabel_ = addCounter(0.9f);
}

void SolitaireAIView::addCards() {
    // Cards outside the fountains start out hidden at this one point, from which the move in
    // layOutFountain later brings them up.
    const Vec2 offBoard{0, contentSize().height - 3 * cardSize().height};
    const Lines& lines = cardManager_.lines();
    for (std::size_t pile = 0; pile < lines.size(); ++pile) {
        for (std::size_t index = 0; index < lines[pile].size(); ++index) {
            CardInterface& sprite = addChild(lines[pile][index]->interface, cardutils::restingZOrder({pile, index}));
            sprite.setPosition(piles::isFountain(pile) ? fountainPosition(pile) : offBoard);
            sprite.setShownSize(cardSize());
            sprite.setVisible(piles::isFountain(pile));
            sprite.touchable = false;
        }
    }
}

void SolitaireAIView::linesHasNewLayout(const std::vector<std::size_t>& changed) {
    for (const std::size_t pile : changed) {
        if (piles::isFountain(pile))
            layOutFountain(pile);
        else // Its top card may have come back down from a fountain.
            cardManager_.lines()[pile].back()->interface->setVisible(false);
    }
}

void SolitaireAIView::layOutFountain(std::size_t pile) {
    const Pile& fountain = cardManager_.lines()[pile];
    cardutils::hideUnseenObjects(fountain, 1);
    for (std::size_t index = 0; const Card* entry : fountain) {
        CardInterface& sprite = *entry->interface;
        const int zOrder = cardutils::restingZOrder({pile, index++});
        // Runs when the move is over and the loop has gone on, so zOrder is copied, while sprite
        // refers to the card's own sprite and not to a loop variable.
        const auto restoreCardZOrder = [&sprite, zOrder] { sprite.setZOrder(zOrder); };
        sprite.setOpacity(fountainOpacity);
        // Scales by height alone, which keeps the sprite's own proportions: 100 by 150 becomes 50
        // by 75 when cards are 75 high.
        sprite.setShownSize(sprite.contentSize() * (cardSize().height / sprite.contentSize().height));
        sprite.restart(sequence(moveTo(cardMoveSeconds, fountainPosition(pile)), call(restoreCardZOrder)),
                       cardutils::moveActionTag);
    }
}

void SolitaireAIView::scoreChanged(int score) {
    scoreLabel_->setText(localize("GAME_SCORE", std::to_string(score)));
    // Kept for finish(), which hands it to the delegate.
    lastScore_ = score;
}

void SolitaireAIView::movesChanged(int moves) {
    movesLabel_->setText(localize("GAME_MOVE", std::to_string(moves)));
}

void SolitaireAIView::timesChanged(int seconds) {
    timeLabel_->setText(timeconversion::convertToTimeFormat(seconds));
}

// Play

void SolitaireAIView::requestHintAfter(float seconds) {
    run(after(seconds, [this] { requestHint(); }));
}

void SolitaireAIView::requestHint() {
    // A timer started before the end may still fire after it; the flag turns that late call into
    // nothing.
    if (active_)
        cardManager_.hint();
}

void SolitaireAIView::hintAvailable(Card& card) {
    // A hint at the stock's top card means dealing from the stock; another card is played by a
    // click.
    if (&card == cardManager_.lines()[piles::stock].back())
        cardManager_.distroCardPressed();
    else
        cardManager_.cardClicked(*card.interface);
    requestHintAfter(thinkingTime());
}

void SolitaireAIView::gameEnded() {
    finish();
}

void SolitaireAIView::noHint() {
    finish();
}

void SolitaireAIView::finish() {
    // The flag is cleared before anything else is called, so a call that comes back here through
    // gameEnded or noHint returns at once and the score is reported once.
    if (!std::exchange(active_, false))
        return;
    cardManager_.stopPlaying();
    // The delegate must not destroy this view from the callback, as endOfGame still works on it.
    if (delegate)
        delegate->aiFinishedGame(lastScore_);
    endOfGame();
}

void SolitaireAIView::endOfGame() {
    // By actions, so that they come after those which show the last card played.
    for (const Pile& pile : cardManager_.lines())
        for (const Card* entry : pile)
            entry->interface->run(hide());
    movesLabel_->setVisible(false);
    timeLabel_->setVisible(false);
    // The score is the one counter left visible: it moves to the centre, then grows to 1.9 times
    // its size.
    scoreLabel_->run(sequence(moveTo(0.2f, contentSize().center()), scaleBy(0.4f, 1.9f)));
}

} // namespace solitaire
