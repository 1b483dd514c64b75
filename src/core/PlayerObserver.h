// The base of whatever shows the balance: attached to the player, it is told of every chip change.
#pragma once

#include "engine/base/Subject.h"
#include "services/Prelude.h"

namespace solitaire {

class PlayerObserver : public Observer {
public:
    void update() override {}
};

} // namespace solitaire
