/*
 * Keeps the marked depths as a stack, the latest at the back.
 */
#include "cards/SmartUndo.h"

namespace solitaire {

bool SmartUndo::add(int depth) {
    constexpr std::size_t mostPoints = 3;
    if (points_.size() == mostPoints || (!points_.empty() && points_.back() == depth))
        return false;
    points_.push_back(depth);
    return true;
}

void SmartUndo::dropAbove(int depth) {
    // A point equal to the depth stays: 5 and 9 cut to 5 leave 5.
    while (!points_.empty() && points_.back() > depth)
        points_.pop_back();
}

} // namespace solitaire
