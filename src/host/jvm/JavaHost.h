// The host inside the phone app: each service is a static method of its Java part. Where one is missing, the call is
// skipped and a question is answered with no.
#pragma once

#include "host/common/LoggingHost.h"
#include "host/jvm/JavaBridge.h"

namespace solitaire {

class JavaHost final : public LoggingHost {
public:
    /// `env` is the main thread's.
    JavaHost(JNIEnv& env, ServerHosts servers) : java_(env), servers_(std::move(servers)) {}

    void getPreferences() override;
    bool isAppInstalled(const std::string& bundleId) override;
    std::optional<bool> isConnectedToInternet() override;

    void showLocalNotification(const std::string& text, int delaySeconds, int id) override;
    void cancelLocalNotification(int id) override;

    void showInterstitialAd() override;
    void showRewardedAd() override;
    bool isRewardedAdAvailable() override;

    bool logEvent(const std::string& category, const std::string& action, const std::string& label) override;

    ServerHosts serverHosts() const override { return servers_; }
    void send(HttpRequest request, HttpCallback answered) override;

private:
    JavaBridge java_;
    ServerHosts servers_;
};

} // namespace solitaire
