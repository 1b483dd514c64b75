// The text of the game's clocks.
#pragma once

#include <string>

namespace solitaire::timeconversion {

/// "0:09", "10:05", and from an hour on "1:2:05": only the seconds are padded.
std::string convertToTimeFormat(int seconds);

} // namespace solitaire::timeconversion
