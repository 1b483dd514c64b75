// The celebrations at the end of a game, played with the cards of the four fountains.
#pragma once

#include "cards/Card.h"
#include "engine/base/Color.h"

#include <functional>

namespace solitaire::animation {

/// Every card sends ten copies of itself bouncing across the table. `finished` is told once for each fountain.
void waterfall(const Lines& lines, const std::function<void()>& finished);
/// The fountains turn around the middle of the screen as four rings, for ever.
void caroussel(const Lines& lines);
/// The cards tilt about the middle of the screen in three dimensions.
void cube(const Lines& lines);

/// A random red for a loss of points, and otherwise a random green.
Color generateColorForNumber(int difference);

} // namespace solitaire::animation
