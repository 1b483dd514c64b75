// Every screen and popup of the game, and how often the monkey has had each before its eyes.
#pragma once

#include "support/GameHarness.h"

#include <map>
#include <set>

namespace solitaire {

class Sights {
public:
    static std::set<std::string> all();

    void look(const GameHarness& game);
    /// One that stays counts once.
    const std::map<std::string, int>& seen() const { return seen_; }

private:
    std::map<std::string, int> seen_;
    std::set<std::string_view> inView_;
};

} // namespace solitaire
