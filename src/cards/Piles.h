// The thirteen piles of a board: their indices, their kinds and their shape. Every pile begins with a placeholder,
// so an empty pile has size 1 and `back()` is always there.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace solitaire {

/// Fountains are built up from the ace, the distro is the stock with its waste, and slots are the seven columns.
enum class PileKind { Fountain = 1, Distro = 2, Slot = 3 };

namespace piles {

constexpr std::size_t count = 13;
constexpr std::array<std::size_t, 4> fountains{0, 1, 2, 3};
constexpr std::size_t waste = 4;
constexpr std::size_t stock = 5;
constexpr std::array<std::size_t, 7> slots{6, 7, 8, 9, 10, 11, 12};

constexpr bool isFountain(std::size_t pile) {
    return pile < waste;
}

constexpr bool isSlot(std::size_t pile) {
    return pile > stock;
}

constexpr PileKind kindOf(std::size_t pile) {
    return isFountain(pile) ? PileKind::Fountain : isSlot(pile) ? PileKind::Slot : PileKind::Distro;
}

} // namespace piles

/// Where an entry lies; index 0 is the pile's placeholder.
struct Place {
    std::size_t pile = 0;
    std::size_t index = 0;

    friend constexpr bool operator==(Place, Place) = default;
};

template <class Record>
using PileOf = std::vector<Record*>;

template <class Record>
using LinesOf = std::vector<PileOf<Record>>;

} // namespace solitaire
