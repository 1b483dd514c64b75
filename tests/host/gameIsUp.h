// How a test that runs the real game in another process knows that it has started.
#pragma once

#include <string_view>

namespace solitaire {

/// Part of a line of the verbose log.
constexpr std::string_view gameIsUp = "analytics: started";

} // namespace solitaire
