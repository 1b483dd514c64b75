/*
 * Splits a count of seconds into clock text, leaving out the hours when there are none.
 */
#include "core/timeconversion.h"

namespace solitaire::timeconversion {

std::string convertToTimeFormat(int seconds) {
    const int hours = seconds / 3600;
    // The remainder is taken first: 3725 leaves 125 after the hour, which holds 2 whole minutes,
    // and the text is "1:2:05".
    const int minutes = seconds % 3600 / 60;
    const int rest = seconds % 60;

    const std::string clock = std::to_string(minutes) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
    return hours > 0 ? std::to_string(hours) + ":" + clock : clock;
}

} // namespace solitaire::timeconversion
