// Plays a board to a known end, for tests that need a game well under way or won.
#pragma once

#include "cards/CardManager.h"
#include "cards/HandFinder.h"
#include "core/firstGameDeal.h"
#include "services/stringhelper.h"

#include <utility>
#include <vector>

namespace solitaire {

/// Drawing one, the finder wins it in 121 steps.
inline std::vector<int> firstGameOrder() {
    return stringhelper::splitString(firstGameDeal, ',');
}

/// The finder's play of a deal: where each tapped card lies when its turn comes. A place in the stock is a press.
inline std::vector<Place> finderSteps(const std::vector<int>& order, int drawMode = 1) {
    HandFinder finder(order, drawMode);
    std::vector<Place> steps;
    while (const auto step = finder.step())
        steps.push_back(*step);
    return steps;
}

inline CardInterface& spriteAt(const CardManager& board, Place place) {
    return *board.lines()[place.pile][place.index]->interface;
}

/// Plays one of `finderSteps` on a board, without a touch.
inline void playStep(CardManager& board, Place step) {
    if (step.pile == piles::stock)
        board.distroCardPressed();
    else
        board.cardClicked(spriteAt(board, step));
}

/// The board's hint, or null. Its owner does not hear of it, so it is free.
inline Card* peekHint(CardManager& board) {
    struct Listener final : CardManagerDelegate {
        void linesHasNewLayout(const std::vector<std::size_t>&) override {}
        void scoreChanged(int) override {}
        void movesChanged(int) override {}
        void timesChanged(int) override {}
        void gameEnded() override {}
        void hintAvailable(Card& card) override { hinted = &card; }
        void noHint() override {}

        Card* hinted = nullptr;
    } listener;

    CardManagerDelegate* owner = std::exchange(board.delegate, &listener);
    board.hint();
    board.delegate = owner;
    return listener.hinted;
}

/// Follows the board's hints, pressing the stock when there is none, until it stops playing or the steps are used
/// up. Returns the steps played.
inline int playByHints(CardManager& board, int mostSteps = 500) {
    int steps = 0;
    for (; steps < mostSteps && board.isPlaying(); ++steps) {
        const Card* hinted = peekHint(board);
        playStep(board, hinted ? board.getPlace(*hinted) : Place{piles::stock, 0});
    }
    return steps;
}

} // namespace solitaire
