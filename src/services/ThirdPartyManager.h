// The game's one door to analytics, ads and the rating prompt. Main thread only.
#pragma once

#include "services/Prelude.h"
#include "services/ReviewPrompt.h"

#include <functional>
#include <string>
#include <string_view>

namespace solitaire {

class ThirdPartyManager final : public IncentivizedReviewListener {
public:
    static ThirdPartyManager& getInstance();

    /// Starts the services, once at launch, and only then asks for the rating prompt, whose making counts the
    /// launch. The prompt must last as long as the app.
    static void preload(const std::function<ReviewPrompt&()>& reviewPrompt);

    static void logEvent(const std::string& category, const std::string& action, const std::string& label,
                         int value = 0);
    static void logScreen(const std::string& name);
    /// Reports that no service takes at present.
    static void logGameEvents(const std::string& /*label*/, int /*kind*/) {}
    static void logUserType(int /*type*/) {}
    static void logLocalizedLanguage(int /*language*/) {}

    /// Remembers the notification that launched the app. It may come before `preload`.
    static void setSourceOfAppLaunch(std::string source);
    /// Records that notification, once.
    static void sendSourceOfAppLaunch();

    /// Lets the rating prompt show itself if its limits allow. Does nothing before `preload`.
    static void showReview();

    /// Asks for an interstitial, about nine times in ten.
    static void showAdmobAd();
    /// Both ask for a rewarded video.
    static void showIncentivizedAd();
    static void showChartboostAd() { showIncentivizedAd(); }
    static bool isIncentivizedAdAvaliable();
    static bool isChartboostAdAvailable() { return isIncentivizedAdAvaliable(); }

    void incentivizedReviewOnRate() override;
    void incentivizedReviewOnDecline() override;
    void incentivizedReviewOnShow() override;

private:
    static constexpr std::string_view noSource = "None";

    std::string sourceOfAppLaunch_{noSource};
    ReviewPrompt* reviewPrompt_ = nullptr;
};

} // namespace solitaire
