// The last steps of every sound: a little room, clean ends, and the loudness that all sounds share.
#pragma once

#include "Audio.h"

namespace assetbuilder {

struct MixSettings {
    double room = 0; ///< How much reverberation is added, from 0 to 1.
    double trim = 0; ///< Decibels above or below the common loudness.
};

/// The sound must not be silent.
Samples mastered(Samples samples, MixSettings settings);

double peak(const Samples& samples);

} // namespace assetbuilder
