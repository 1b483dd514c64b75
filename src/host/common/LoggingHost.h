// The base of the real hosts. No analytics kit is linked in, so what it would send goes to the log and no further.
#pragma once

#include "services/Host.h"

namespace solitaire {

class LoggingHost : public Host {
public:
    void startAnalytics(const AnalyticsSettings& settings) override;
    void trackEvent(const AnalyticsEvent& event) override;
    void trackScreen(const std::string& name) override;
};

} // namespace solitaire
