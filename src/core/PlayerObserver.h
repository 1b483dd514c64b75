// The base of whatever shows the balance, the name or the avatar: attached to the player, it is told of every chip
// change, and when a profile that the app hands over replaces the whole record.
#pragma once

#include "engine/base/Subject.h"
#include "services/Prelude.h"

namespace solitaire {

class PlayerObserver : public Observer {
public:
    void update() override {}
};

} // namespace solitaire
