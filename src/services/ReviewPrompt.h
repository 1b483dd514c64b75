// The rating prompt as the services see it. The prompt itself is a screen's business; the app connects the two.
#pragma once

namespace solitaire {

class IncentivizedReviewListener {
public:
    virtual ~IncentivizedReviewListener() = default;

    virtual void incentivizedReviewOnRate() = 0;
    virtual void incentivizedReviewOnDecline() = 0;
    /// Only for a show that was not forced.
    virtual void incentivizedReviewOnShow() = 0;
};

class ReviewPrompt {
public:
    virtual ~ReviewPrompt() = default;

    /// Unless forced, counts one significant event and shows the prompt only if its limits allow.
    virtual void show(bool force) = 0;
    virtual void setListener(IncentivizedReviewListener* listener) = 0;
};

} // namespace solitaire
