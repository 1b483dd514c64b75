// What the fuzzers share. Each defines `tryInput`, which may use GoogleTest's assertions: a failed one is a finding,
// and so is a missing asset.
#pragma once

#include "support/GameHarness.h"

#include <string_view>

namespace solitaire {

/// The game has been launched once, and is as the last input left it.
void tryInput(GameHarness& game, std::string_view input);

/// Lets time pass in the longest frames that the game ever gets.
void hurry(GameHarness& game, float seconds);

} // namespace solitaire
