/*
 * Passes each request of the game on to a static Java method, named by class, method and JNI
 * signature, and sends HTTP requests through the client instead. The answers differ in how they
 * treat a missing method: most questions fall back to no, while the connection check passes the
 * empty optional on.
 */
#include "host/jvm/JavaHost.h"

#include "engine/base/MainThread.h"

namespace solitaire {
namespace {

constexpr const char* activity = "org/vellum/cpp/AppActivity";
constexpr const char* ads = "org/vellum/cpp/AdMostAdsManager";
constexpr const char* connectivity = "org/vellum/cpp/Connectivity";
constexpr const char* eventLog = "org/vellum/cpp/FabricUtils";

} // namespace

void JavaHost::getPreferences() {
    java_.call({activity, "getPreferences", "()V"});
    // A profile that Java has handed over, on whichever thread, waits in the queue. The record is loaded before the
    // first frame would get to it.
    runMainThreadQueue();
}

bool JavaHost::isAppInstalled(const std::string& bundleId) {
    return java_.call({activity, "isAppInstalled", "(Ljava/lang/String;)Z"}, {bundleId}).value_or(false);
}

std::optional<bool> JavaHost::isConnectedToInternet() {
    // Empty means that Java could not be asked, which a caller can tell from a plain "not
    // connected".
    return java_.call({connectivity, "isConnectedToInternet", "()Z"});
}

void JavaHost::showLocalNotification(const std::string& text, int delaySeconds, int id) {
    // The order and types of the arguments must match the signature, which nothing checks at
    // compile time: a string, then two ints, for "(Ljava/lang/String;II)V".
    java_.call({activity, "showLocalNotification", "(Ljava/lang/String;II)V"}, {text, delaySeconds, id});
}

void JavaHost::cancelLocalNotification(int id) {
    java_.call({activity, "cancelLocalNotification", "(I)V"}, {id});
}

void JavaHost::showInterstitialAd() {
    java_.call({ads, "showInterstitialAd", "()V"});
}

void JavaHost::showRewardedAd() {
    java_.call({ads, "showRewardedAd", "()V"});
}

bool JavaHost::isRewardedAdAvailable() {
    return java_.call({ads, "isRewardedAdAvailable", "()Z"}).value_or(false);
}

bool JavaHost::logEvent(const std::string& category, const std::string& action, const std::string& label) {
    constexpr JavaMethod method{eventLog, "logEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"};
    // True means that the method exists. Even one that threw counts, since call() then returns
    // false rather than nothing.
    return java_.call(method, {category, action, label}).has_value();
}

void JavaHost::send(HttpRequest request, HttpCallback answered) {
    httpClient().send(std::move(request), std::move(answered));
}

} // namespace solitaire
