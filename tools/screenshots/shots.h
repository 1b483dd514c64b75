// Every screen and popup of the game, each as a name and the steps that lead to it.
#pragma once

#include "screenshots/Stage.h"

namespace solitaire {

struct Shot {
    std::string name;
    std::function<void(Stage&)> arrange;
};

std::vector<Shot> allShots();

} // namespace solitaire
