/*
 * Records the calls made to it in public fields and answers from others that the test sets.
 * Requests stay open in the order they were sent until answer() picks one by server or the harness
 * clears them.
 */
#include "support/FakeHost.h"

#include "engine/base/MainThread.h"

#include <algorithm>

namespace solitaire {

bool FakeHost::answer(std::string_view server, HttpResponse response) {
    // The server name is looked for anywhere in the URL, and the first hit is the oldest.
    const auto open = std::ranges::find_if(
        requests, [&](const PendingRequest& pending) { return pending.request.url.find(server) != std::string::npos; });
    if (open == requests.end())
        return false;
    // The callback is copied into the posted task because its entry is erased right after. Running
    // it later also means that a callback which sends a new request cannot disturb the list during
    // this call.
    postToMainThread([answered = open->answered, response = std::move(response)] { answered(response); });
    requests.erase(open);
    return true;
}

int FakeHost::countOf(const AnalyticsEvent& event) const {
    return static_cast<int>(std::ranges::count(events, event));
}

void FakeHost::getPreferences() {
    if (onGetPreferences)
        onGetPreferences();
}

void FakeHost::startAnalytics(const AnalyticsSettings& settings) {
    analytics = settings;
    if (onStartAnalytics)
        onStartAnalytics();
}

std::optional<bool> FakeHost::isConnectedToInternet() {
    ++connectivityChecks;
    return connected;
}

void FakeHost::showLocalNotification(const std::string& text, int delaySeconds, int id) {
    notifications.push_back({text, delaySeconds, id});
}

void FakeHost::cancelLocalNotification(int id) {
    std::erase_if(notifications, [id](const Notification& notification) { return notification.id == id; });
}

bool FakeHost::logEvent(const std::string& category, const std::string& action, const std::string& label) {
    if (hasEventLog)
        loggedEvents.push_back({category, action, label});
    return hasEventLog;
}

void FakeHost::send(HttpRequest request, HttpCallback answered) {
    requests.push_back({std::move(request), std::move(answered)});
}

} // namespace solitaire
