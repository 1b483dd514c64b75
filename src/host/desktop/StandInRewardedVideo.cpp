/*
 * Runs each rewarded video through three states. `show` goes from Ready to Playing, and `update`,
 * called on every frame from then on, goes to Waiting and back to Ready. `since_` holds the start
 * of the video or of the wait, and both lengths are measured from it.
 */
#include "host/desktop/StandInRewardedVideo.h"

#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "host/common/AdEvents.h"
#include "host/desktop/StandInVideoScreen.h"

#include <cmath>

namespace solitaire {
namespace {

using Listener = AdMostRewardedAdListener;
const std::string network = "desktop";

using Seconds = std::chrono::duration<float>;

/// The network's screen goes as the game hears that the video was dismissed, and not a frame before.
void takeDown(const std::weak_ptr<StandInVideoScreen>& screen) {
    // If another overlay has taken the screen's place, that one stays.
    if (const auto shown = screen.lock(); shown && director().overlay() == shown.get())
        director().setOverlay(nullptr);
}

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
    auto screen = std::make_shared<StandInVideoScreen>(visibleSize());
    // Only a weak reference is kept, taken before the move below empties `screen`.
    screen_ = screen;
    director().setOverlay(std::move(screen));
    // Reads `since_` and `screen_`, so both must be set by now.
    showTimeLeft();
    postAdEvent(&Listener::rewardedOnShow, network);
    ticking_ = engine::scheduler().everyFrame([this](float) { update(); });
}

void StandInRewardedVideo::update() {
    const std::chrono::nanoseconds elapsed = clock_() - since_;
    if (state_ == State::Playing && elapsed >= playingTime) {
        // Watched to the end, and closed at once.
        state_ = State::Waiting;
        // The wait counts from this frame: a video found finished after 5.3 s makes the next one
        // ready at 65.3 s or later.
        since_ = clock_();
        postAdEvent(&Listener::rewardedOnComplete, network);
        postAdEvent(&Listener::rewardedOnReward, 1);
        postAdEvent(&Listener::rewardedOnDismiss, network);
        // The task holds the weak pointer and not `this`, so it does not depend on this object
        // still being there.
        postToMainThread([screen = screen_] { takeDown(screen); });
    } else if (state_ == State::Playing) {
        showTimeLeft();
    } else if (state_ == State::Waiting && elapsed >= timeToNext) {
        state_ = State::Ready;
        // A ready video needs no frames, and the next `show` subscribes again.
        ticking_.reset();
        postAdEvent(&Listener::rewardedOnReady, network);
    }
}

void StandInRewardedVideo::showTimeLeft() const {
    const auto screen = screen_.lock();
    if (!screen)
        return;
    // With 3.2 s left of 5, the ring gets 0.64 and the count, rounded up, shows 4.
    const float left = Seconds(playingTime - (clock_() - since_)).count();
    screen->showTimeLeft(left / Seconds(playingTime).count(), static_cast<int>(std::ceil(left)));
}

} // namespace solitaire
