// The one unfinished classic game that outlasts the app: its text, and its file "savedGame.json".
#pragma once

#include "cards/SavedBoard.h"

#include <optional>
#include <string>
#include <string_view>

namespace solitaire {

struct SavedGame {
    GameType gameType = GameType::DrawOne;
    SavedBoard board{};
};

namespace savedgame {

std::string format(const SavedGame& game);
/// Nothing unless the text holds a consistent, unfinished Draw One or Draw Three game, of the same type in both
/// halves. Any input is safe.
std::optional<SavedGame> parse(std::string_view text);

/// A file that holds anything but a game, or "{}", or cannot be read, is set aside. A game is not resumed while its
/// file or the profile is left alone; it is then left alone itself, and waits for the next run. Before a game is
/// resumed, it and the profile are written back as they stand, and tried once, so that a file that refuses to be
/// replaced is left alone before the game can be won.
std::optional<SavedGame> load();
void store(const SavedGame& game);
void remove();

} // namespace savedgame
} // namespace solitaire
