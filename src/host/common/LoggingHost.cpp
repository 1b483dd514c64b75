/*
 * Writes each analytics call to the log as one line.
 */
#include "host/common/LoggingHost.h"

#include "engine/base/Log.h"

namespace solitaire {

void LoggingHost::startAnalytics(const AnalyticsSettings& settings) {
    logInfo("analytics: started for %s, dispatching every %d s", settings.store.c_str(), settings.dispatchSeconds);
}

void LoggingHost::trackEvent(const AnalyticsEvent& event) {
    // `%s` needs C strings, so a text is logged only up to its first null character.
    logInfo("analytics: event %s / %s / %s / %d", event.category.c_str(), event.action.c_str(), event.label.c_str(),
            event.value);
}

void LoggingHost::trackScreen(const std::string& name) {
    logInfo("analytics: screen %s", name.c_str());
}

} // namespace solitaire
