#include "host/desktop/DesktopHost.h"

#include "engine/base/Log.h"
#include "host/desktop/StandInServers.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <memory>

namespace solitaire {
namespace {

bool needsNetwork(const std::optional<std::string>& server) {
    if (!server)
        return false;
    // The port is cut off before the comparison, so `localhost:8443` needs no network. Without a
    // colon the whole name is kept.
    const std::string name = server->substr(0, server->find(':'));
    return name != "localhost" && name != "127.0.0.1";
}

} // namespace

bool isAnyNetworkUp() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return false;
    // Takes over the list only once the call has succeeded, and frees it on either return below.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);

    constexpr unsigned upAndRunning = IFF_UP | IFF_RUNNING;
    // The loopback bit is in the mask but not in the expected value, so it must be clear while the
    // other two are set.
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next)
        if ((entry->ifa_flags & (upAndRunning | IFF_LOOPBACK)) == upAndRunning)
            return true;
    return false;
}

std::chrono::nanoseconds steadyTime() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

DesktopHost::DesktopHost(NetworkSettings network, std::function<bool()> isNetworkUp, StandInRewardedVideo::Clock clock)
    : network_(std::move(network)), isNetworkUp_(std::move(isNetworkUp)), rewardedVideo_(std::move(clock)) {}

std::optional<bool> DesktopHost::isConnectedToInternet() {
    if (network_.offline)
        return false;
    // With both servers built in, the game counts as connected even when no interface is up.
    const bool usesNetwork = needsNetwork(network_.dealHost) || needsNetwork(network_.timeHost);
    return !usesNetwork || isNetworkUp_();
}

void DesktopHost::showLocalNotification(const std::string& text, int delaySeconds, int id) {
    logInfo("notification %d in %d s: %s", id, delaySeconds, text.c_str());
}

void DesktopHost::cancelLocalNotification(int id) {
    logInfo("notification %d cancelled", id);
}

void DesktopHost::showInterstitialAd() {
    logInfo("ad: interstitial");
}

void DesktopHost::showRewardedAd() {
    rewardedVideo_.show();
}

ServerHosts DesktopHost::serverHosts() const {
    return {network_.dealHost.value_or(standIn::hostName), network_.timeHost.value_or(standIn::hostName)};
}

void DesktopHost::send(HttpRequest request, HttpCallback answered) {
    // Offline is tested first, so that not even the built-in servers answer. Their answer is
    // worked out inside the posted task, because it may be made on the main thread only.
    if (network_.offline)
        postToMainThread([answered = std::move(answered)] { answered({}); });
    else if (standIn::serves(request))
        postToMainThread([request, answered = std::move(answered)] { answered(standIn::answer(request)); });
    else
        httpClient().send(std::move(request), std::move(answered));
}

} // namespace solitaire
