// The game speaks the engine's vocabulary without a prefix.
#pragma once

namespace engine {}

namespace solitaire {
using namespace engine;
} // namespace solitaire
