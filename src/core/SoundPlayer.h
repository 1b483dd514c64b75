// The game's sound effects. Sound is turned off through the volume, so callers play effects without asking.
#pragma once

#include "engine/io/Audio.h"
#include "services/Prelude.h"

namespace solitaire {

enum class SoundNames {
    Click,
    EnterGame,
    LoseEffect,
    Move,
    ShuffleCards,
    WinEffect,
    OpenSingle,
    OpenTriple,
    CardClick,
    AccessDenied,
    Purchase,
    Purchase2,
    Purchase3,
};

class SoundPlayer {
public:
    static SoundPlayer& getInstance();
    /// Sets the volume from the player's preference.
    SoundPlayer() { applyPreference(); }

    static void preloadSounds();
    static void playSound(SoundNames sound);
    /// Flips and saves the preference. True when sound is now off.
    static bool toggleSound();

    /// The game has no music, and no effect long enough to be worth stopping: neither call is heard.
    void startBGMusic() {}
    static void stopPlayingSound();
    /// Sets the volume again, after the preference has changed.
    void applyPreference();

private:
    bool enabled_ = true;
    EffectId effectId_ = 0;
};

} // namespace solitaire
