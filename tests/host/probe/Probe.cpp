// Takes the game's place in the Java library: it makes each call into Java once and prints what it gets and hears.
// Like the game, it pays a rewarded video; it logs that, and its going to the background, for Java to react to.

#include "core/Localization.h"
#include "core/Player.h"
#include "engine/app/Director.h"
#include "engine/app/Scheduler.h"
#include "engine/scene/Scene.h"
#include "host/jvm/makeApplication.h"
#include "services/AdMostManager.h"
#include "services/Host.h"
#include "services/ThirdPartyManager.h"

#include <cstdio>
#include <thread>

namespace solitaire {
namespace {

// Writes the line and its newline in one call, so that lines from different threads do not mix,
// and flushes because a piped stdout would otherwise hold them back. The explicit size also lets a
// zero byte inside the text through.
void print(const std::string& line) {
    const std::string whole = line + "\n";
    std::fwrite(whole.data(), 1, whole.size(), stdout);
    std::fflush(stdout);
}

// An empty optional prints "unknown", which keeps a missing answer apart from a plain "no".
void printAnswer(const std::string& question, std::optional<bool> answer) {
    print("answer: " + question + (!answer ? " unknown" : *answer ? " yes" : " no"));
}

// All the calls into Java but the last few happen in launched(); the first frame after it then
// ends the application. Whatever Java reports back arrives through the listener methods, which
// print it by way of hear().
class Probe final : public Application, AdMostRewardedAdListener, AdMostInterstitalAdListener {
public:
    std::string windowTitle() const override { return "Probe"; }
    ContextAttributes contextAttributes() const override { return {}; }
    void enteredBackground() override {
        print("probe: background");
        host().logEvent("probe", "background", "");
    }
    void enteringForeground() override {}

    bool launched() override {
        host().getPreferences();
        print("chips: " + std::to_string(Player::getInstance().generalInfo.chip));
        const ServerHosts servers = host().serverHosts();
        print("settings: " + device().language + " " + device().appVersion + " " + servers.deal + " " + servers.time);
        print("store: " + Localization::localize("STORE"));

        // The listeners are set before the calls into Java, so that a callback made during one of
        // those calls is heard too.
        AdMostManager::getInstance().rewardedListener = this;
        AdMostManager::getInstance().interstitialListener = this;
        callJava();
        // Cleared only after the calls have returned: a callback that arrives from inside one of
        // them is reported as out of turn.
        launching_ = false;

        director().runScene(std::make_shared<Scene>());
        frames_ = scheduler().everyFrame([this](float) { finish(); });
        return true;
    }

private:
    static void callJava() {
        using namespace std::string_literals;
        // The s suffix keeps the text after the zero byte, where a plain C string would end. The
        // emoji lies beyond the 16-bit range, so Java holds it as two chars.
        host().showLocalNotification("Günlük ödül \0 🎁"s, 79200, 2);
        host().cancelLocalNotification(1);
        printAnswer("installed", host().isAppInstalled("org.example.other"));
        // The last argument ends in the first two bytes of a four-byte UTF-8 character, so the
        // conversion for Java meets malformed text.
        printAnswer("logged", host().logEvent("category", "", "cut \xf0\x9f"));
        host().showInterstitialAd();
        host().showRewardedAd();
        printAnswer("rewarded", host().isRewardedAdAvailable());
        printAnswer("connected", host().isConnectedToInternet());
    }

    // Called from the frame subscription, which it lets go of at the end so that it runs only
    // once.
    void finish() {
        ThirdPartyManager::sendSourceOfAppLaunch();
        director().end();
        frames_.reset();
    }

    void hear(const std::string& event) const {
        // In turn means on the thread that built the probe and after launched() has finished its
        // calls. The thread is compared first, so another thread never reads launching_. From such
        // a thread, a failure with code 3 prints "heard: rewardedOnFail 3 out of turn".
        const bool inItsTurn = std::this_thread::get_id() == mainThread_ && !launching_;
        print("heard: " + event + (inItsTurn ? "" : " out of turn"));
    }

    void interstitialOnDismiss(const std::string& text) override { hear("interstitialOnDismiss " + text); }
    void interstitialOnShow(const std::string& text) override { hear("interstitialOnShow " + text); }
    void interstitialOnReady(const std::string& text) override { hear("interstitialOnReady " + text); }
    void interstitialOnFail(int code) override { hear("interstitialOnFail " + std::to_string(code)); }
    void rewardedOnDismiss(const std::string& text) override { hear("rewardedOnDismiss " + text); }
    void rewardedOnShow(const std::string& text) override { hear("rewardedOnShow " + text); }
    void rewardedOnReady(const std::string& text) override { hear("rewardedOnReady " + text); }
    void rewardedOnComplete(const std::string& text) override { hear("rewardedOnComplete " + text); }
    void rewardedOnFail(int code) override { hear("rewardedOnFail " + std::to_string(code)); }
    void rewardedOnReward(int amount) override {
        hear("rewardedOnReward " + std::to_string(amount));
        Player::getInstance().chipChanged(amount);
        // Logged last, so that the chips have been added by the time Java reacts to the event.
        host().logEvent("probe", "paid", std::to_string(amount));
    }

    // Taken at construction, so makeApplication() has to be called on the thread where callbacks
    // are expected.
    std::thread::id mainThread_ = std::this_thread::get_id();
    bool launching_ = true;
    Scheduler::Subscription frames_;
};

} // namespace

std::unique_ptr<Application> makeApplication() {
    return std::make_unique<Probe>();
}

} // namespace solitaire
