// Up to three marked depths of a board's history.
#pragma once

#include <vector>

namespace solitaire {

class SmartUndo {
public:
    /// False, and nothing changes, if there is no room or the depth is the last one marked.
    bool add(int depth);
    /// Whether moves have been made since the last point or, without one, since the deal.
    bool isAvailableAt(int depth) const { return depth > (points_.empty() ? 0 : points_.back()); }
    /// Forgets the points that undoing has passed.
    void dropAbove(int depth);

    const std::vector<int>& points() const { return points_; }

private:
    std::vector<int> points_;
};

} // namespace solitaire
