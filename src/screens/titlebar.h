// The top of a screen that the menu opens: its title, and the button that closes it.
#pragma once

#include "ui/SimpleHeader.h"

namespace solitaire {

SimpleHeader& addTitleBar(Node& screen, std::string_view titleKey, float height, std::function<void()> close);

/// Where such a screen leads when it is closed.
void leaveForMenu();

} // namespace solitaire
