// Everything the game asks of the app around it. On a phone that is the Java side; the desktop program and the tests
// have their own. All calls are made on the main thread.
#pragma once

#include "engine/io/HttpClient.h"
#include "services/Prelude.h"

#include <optional>
#include <string>

namespace solitaire {

struct AnalyticsEvent {
    std::string category;
    std::string action;
    std::string label;
    int value = 0;

    friend bool operator==(const AnalyticsEvent&, const AnalyticsEvent&) = default;
};

/// How the analytics kit is started. The key, the secret and the identifier must never reach the log.
struct AnalyticsSettings {
    std::string applicationKey;
    std::string applicationSecret;
    std::string trackingId;
    std::string store;
    bool debugging;
    int dispatchSeconds;
    bool advertisingTracking;
};

/// Host names, with a port where needed.
struct ServerHosts {
    std::string deal;
    std::string time;
};

class Host {
public:
    virtual ~Host() = default;

    /// Gives the app the chance to hand over a stored profile before the player record is first loaded.
    virtual void getPreferences() = 0;
    virtual bool isAppInstalled(const std::string& bundleId) = 0;
    /// Nothing when the app has no way to tell.
    virtual std::optional<bool> isConnectedToInternet() = 0;

    virtual void showLocalNotification(const std::string& text, int delaySeconds, int id) = 0;
    virtual void cancelLocalNotification(int id) = 0;

    virtual void showInterstitialAd() = 0;
    virtual void showRewardedAd() = 0;
    virtual bool isRewardedAdAvailable() = 0;

    virtual void startAnalytics(const AnalyticsSettings& settings) = 0;
    virtual void trackEvent(const AnalyticsEvent& event) = 0;
    virtual void trackScreen(const std::string& name) = 0;
    /// The app's own event log. False when it has none.
    virtual bool logEvent(const std::string& category, const std::string& action, const std::string& label) = 0;

    virtual ServerHosts serverHosts() const = 0;
    /// Carries a request to its server. The answer comes on the main thread, never during this call.
    virtual void send(HttpRequest request, HttpCallback answered) = 0;
};

/// The host must outlive the engine.
void setHost(Host& host);
Host& host();

} // namespace solitaire
