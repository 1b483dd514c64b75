// Stands in for the phone's services, so that every mode can be played with no set-up and no network. Nothing leaves
// the machine but the requests to servers that the player has named.
#pragma once

#include "host/common/LoggingHost.h"
#include "host/desktop/StandInRewardedVideo.h"

#include <functional>

namespace solitaire {

struct NetworkSettings {
    /// The built-in stand-in answers for a server that is not named.
    std::optional<std::string> dealHost{};
    std::optional<std::string> timeHost{};
    bool offline = false;
};

/// Whether an interface other than the loopback is up.
bool isAnyNetworkUp();
/// The time since the machine started, which no change of the clock on the wall moves.
std::chrono::nanoseconds steadyTime();

class DesktopHost final : public LoggingHost {
public:
    explicit DesktopHost(NetworkSettings network, std::function<bool()> isNetworkUp = isAnyNetworkUp,
                         StandInRewardedVideo::Clock clock = steadyTime);

    void getPreferences() override {}
    bool isAppInstalled(const std::string& /*bundleId*/) override { return false; }
    std::optional<bool> isConnectedToInternet() override;

    void showLocalNotification(const std::string& text, int delaySeconds, int id) override;
    void cancelLocalNotification(int id) override;

    void showInterstitialAd() override;
    void showRewardedAd() override;
    bool isRewardedAdAvailable() override { return rewardedVideo_.isAvailable(); }

    /// The log has the event already, from `trackEvent`.
    bool logEvent(const std::string&, const std::string&, const std::string&) override { return true; }

    ServerHosts serverHosts() const override;
    void send(HttpRequest request, HttpCallback answered) override;

private:
    NetworkSettings network_;
    std::function<bool()> isNetworkUp_;
    StandInRewardedVideo rewardedVideo_;
};

} // namespace solitaire
