#include "host/desktop/StandInRewardedVideo.h"

#include "engine/base/Log.h"
#include "host/common/AdEvents.h"

namespace solitaire {
namespace {

using Listener = AdMostRewardedAdListener;
const std::string network = "desktop";

} // namespace

StandInRewardedVideo::StandInRewardedVideo(Clock clock) : clock_(std::move(clock)) {}

void StandInRewardedVideo::show() {
    if (state_ != State::Ready) {
        logInfo("ad: no rewarded video ready");
        return;
    }
    logInfo("ad: rewarded video");
    state_ = State::Playing;
    since_ = clock_();
    postAdEvent(&Listener::rewardedOnShow, network);
    ticking_ = engine::scheduler().everyFrame([this](float) { update(); });
}

void StandInRewardedVideo::update() {
    const std::chrono::nanoseconds elapsed = clock_() - since_;
    if (state_ == State::Playing && elapsed >= playingTime) {
        // Watched to the end, and closed at once.
        state_ = State::Waiting;
        since_ = clock_();
        postAdEvent(&Listener::rewardedOnComplete, network);
        postAdEvent(&Listener::rewardedOnReward, 1);
        postAdEvent(&Listener::rewardedOnDismiss, network);
    } else if (state_ == State::Waiting && elapsed >= timeToNext) {
        state_ = State::Ready;
        ticking_.reset();
        postAdEvent(&Listener::rewardedOnReady, network);
    }
}

} // namespace solitaire
