// What must be in place before the first screen is built.
#pragma once

namespace solitaire {

/// Lets the host hand over a stored profile. It must come before the player record is first used.
void getPlayerInfo();

namespace preload {

/// Loads the common atlases, the player and their deck, and starts the services and the sound.
void preload();
/// Puts the legacy settings and the daily streak back to those of a new installation.
void clearAllKeys();

} // namespace preload
} // namespace solitaire
