// A board without sprites, score or history, which plays one deal by its hints to see whether that wins.
#pragma once

#include "cards/CardStruct.h"
#include "cards/SolitaireAI.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace solitaire {

class HandFinderDelegate {
public:
    /// The deal of this seed has been won.
    virtual void handAvailable(std::uint32_t seed) = 0;

protected:
    ~HandFinderDelegate() = default;
};

class HandFinder final : private HFSolitaireAIDelegate {
public:
    /// `order` must be a deal order. `drawMode` 1 turns one card of the stock at a time; any other value three.
    HandFinder(const std::vector<int>& order, int drawMode);
    HandFinder(std::uint64_t seed, int drawMode);
    HandFinder(const HandFinder&) = delete;
    HandFinder& operator=(const HandFinder&) = delete;

    HandFinderDelegate* delegate = nullptr;

    /// Plays one hint and returns where the tapped card, or the pressed top of the stock, lay. Nothing once the
    /// deal is won or lost.
    std::optional<Place> step();
    /// Plays to the end; true for a win.
    bool play();

    bool won() const { return won_; }
    /// Moves and stock presses so far.
    int steps() const { return steps_; }

private:
    void moveAvailableWithCard(CardStruct& card) override;
    void noMoveCanBeMade() override {}
    void distroCardPressed();
    void moveCards(Place from, std::size_t to);

    /// 0 for a deal that was given by its order.
    std::uint32_t seed_ = 0;
    std::size_t drawCount_;
    std::array<CardStruct, cardsInDeck> cards_;
    std::array<CardStruct, piles::count> placeholders_;
    LinesOf<CardStruct> lines_;
    HFSolitaireAI ai_{*this};
    /// What the current step has played.
    std::optional<Place> played_;
    bool won_ = false;
    int steps_ = 0;
};

} // namespace solitaire
