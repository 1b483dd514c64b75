// Plays rewarded videos as an ad network does, so that free chips cost the desktop player what they cost on a phone:
// a video covers the game for a few seconds, and the next is ready only a minute after the last was dismissed.
#pragma once

#include "engine/app/Scheduler.h"

#include <chrono>
#include <functional>
#include <memory>

namespace solitaire {

class StandInVideoScreen;

class StandInRewardedVideo {
public:
    using Clock = std::function<std::chrono::nanoseconds()>;

    static constexpr std::chrono::seconds playingTime{5};
    static constexpr std::chrono::minutes timeToNext{1};

    /// The clock must never go back; the tests step one of their own.
    explicit StandInRewardedVideo(Clock clock);

    bool isAvailable() const { return state_ == State::Ready; }
    /// Plays the video that is ready, or does nothing, as a network does when it has none.
    void show();

private:
    enum class State { Ready, Playing, Waiting };

    void update();
    void showTimeLeft() const;

    Clock clock_;
    State state_ = State::Ready;
    std::chrono::nanoseconds since_{};
    engine::Scheduler::Subscription ticking_;
    /// The director owns it while it is up.
    std::weak_ptr<StandInVideoScreen> screen_;
};

} // namespace solitaire
