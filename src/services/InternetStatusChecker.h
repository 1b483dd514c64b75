// Whether the device is online: asked once, or polled for those who must notice a lost connection.
#pragma once

#include "engine/app/Scheduler.h"
#include "engine/base/Subject.h"
#include "services/Prelude.h"

namespace solitaire {

/// Asks the host now. A host that cannot tell counts as offline.
bool isConnectedToInternet();

class InternetObserver : public Observer {
public:
    void update() override {}
};

/// Checks every four seconds from its first use on, and tells its observers of each failed check.
class InternetStatusChecker final : public Subject {
public:
    static InternetStatusChecker& getInstance();
    InternetStatusChecker();

private:
    void update(float seconds);

    float sinceLastCheck_ = 0;
    Scheduler::Subscription polling_;
};

} // namespace solitaire
