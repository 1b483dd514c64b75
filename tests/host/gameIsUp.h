// How a test that runs the real game in another process knows that it has reached its menu.
#pragma once

#include <string_view>

namespace solitaire {

/// Part of a line of the verbose log.
constexpr std::string_view gameIsUp = "analytics: screen MenuScreen";

} // namespace solitaire
