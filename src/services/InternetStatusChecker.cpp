/*
 * Adds up frame times and asks the host about the connection once more than four seconds have
 * gathered. Observers hear only of a failed check.
 */
#include "services/InternetStatusChecker.h"

#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "services/Host.h"

namespace solitaire {
namespace {

constexpr float checkInterval = 4;

} // namespace

bool isConnectedToInternet() {
    const std::optional<bool> connected = host().isConnectedToInternet();
    if (connected)
        logInfo("HIC is connected: %d", *connected);
    return connected.value_or(false);
}

InternetStatusChecker& InternetStatusChecker::getInstance() {
    return singleton<InternetStatusChecker>();
}

InternetStatusChecker::InternetStatusChecker()
    : polling_(scheduler().everyFrame([this](float seconds) { update(seconds); })) {}

void InternetStatusChecker::update(float seconds) {
    sinceLastCheck_ += seconds;
    if (sinceLastCheck_ <= checkInterval)
        return;
    // The surplus is dropped: after a frame that brings the sum to 4.5 the count restarts at 0,
    // not 0.5.
    sinceLastCheck_ = 0;
    if (!isConnectedToInternet())
        notify();
}

} // namespace solitaire
