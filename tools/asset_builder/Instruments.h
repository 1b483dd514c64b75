// The voices that sounds are made of: rustling paper, and things that ring when struck or plucked.
#pragma once

#include "Audio.h"

#include <string_view>

namespace assetbuilder {

/// One of the frequencies at which a body rings.
struct Partial {
    double ratio; ///< To the note's pitch.
    double gain;
    double sustain; ///< As a share of the note's length.
};

struct Instrument {
    std::string_view name;
    double attack; ///< In seconds.
    std::vector<Partial> partials;
};

/// Null if there is none of that name.
const Instrument* findInstrument(std::string_view name);

/// A note that has died away after `length` seconds.
Samples playNote(const Instrument& instrument, double hertz, double length);

/// Grainy noise that swells for `attack` seconds and dies away by `length`, while its colour glides between two
/// frequencies. Short, it is a card's snap; long, its slide.
struct Rustle {
    double length;
    double attack;
    double fromHertz;
    double toHertz;
};

Samples playRustle(const Rustle& rustle, Noise& noise);

} // namespace assetbuilder
