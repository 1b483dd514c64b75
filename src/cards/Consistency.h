// The one check of whether a board makes sense, used on every saved game and by the tests.
#pragma once

#include "cards/SavedBoard.h"

#include <optional>
#include <string_view>

namespace solitaire {

/// What is wrong with the board, or nothing if it has sane counters, a proper deal order, each of the 52 cards once
/// in thirteen legal piles, and a history that can be undone to its start.
std::optional<std::string_view> findInconsistency(const SavedBoard& board);

} // namespace solitaire
