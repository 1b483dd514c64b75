// What the library runs. The tests link a probe in the game's place.
#pragma once

#include "engine/app/Application.h"
#include "services/Prelude.h"

#include <memory>

namespace solitaire {

std::unique_ptr<Application> makeApplication();

} // namespace solitaire
