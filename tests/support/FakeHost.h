// A host that remembers what it was asked, and answers as the test says.
#pragma once

#include "services/Host.h"

#include <set>
#include <string_view>
#include <vector>

namespace solitaire {

class FakeHost : public Host {
public:
    struct Notification {
        std::string text;
        int delaySeconds;
        int id;
    };

    struct PendingRequest {
        HttpRequest request;
        HttpCallback answered;
    };

    static constexpr std::string_view dealServer = "deal.test";
    static constexpr std::string_view timeServer = "time.test";

    // What it answers
    std::optional<bool> connected = true;
    bool rewardedAdAvailable = false;
    bool hasEventLog = true;
    std::set<std::string> installedApps;
    std::function<void()> onGetPreferences;
    std::function<void()> onStartAnalytics;

    // What it was asked
    std::optional<AnalyticsSettings> analytics;
    std::vector<AnalyticsEvent> events;
    std::vector<AnalyticsEvent> loggedEvents;
    std::vector<std::string> screens;
    std::vector<Notification> notifications; ///< Those scheduled and not cancelled since.
    int interstitialsShown = 0;
    int rewardedAdsShown = 0;
    int connectivityChecks = 0;
    std::vector<PendingRequest> requests;

    /// Answers the oldest open request to a server on the next frame. False if there is none.
    bool answer(std::string_view server, HttpResponse response);
    int countOf(const AnalyticsEvent& event) const;

    void getPreferences() override;
    bool isAppInstalled(const std::string& bundleId) override { return installedApps.contains(bundleId); }
    std::optional<bool> isConnectedToInternet() override;
    void showLocalNotification(const std::string& text, int delaySeconds, int id) override;
    void cancelLocalNotification(int id) override;
    void showInterstitialAd() override { ++interstitialsShown; }
    void showRewardedAd() override { ++rewardedAdsShown; }
    bool isRewardedAdAvailable() override { return rewardedAdAvailable; }
    void startAnalytics(const AnalyticsSettings& settings) override;
    void trackEvent(const AnalyticsEvent& event) override { events.push_back(event); }
    void trackScreen(const std::string& name) override { screens.push_back(name); }
    bool logEvent(const std::string& category, const std::string& action, const std::string& label) override;
    ServerHosts serverHosts() const override { return {std::string(dealServer), std::string(timeServer)}; }
    void send(HttpRequest request, HttpCallback answered) override;
};

} // namespace solitaire
