// When to ask the player for a rating, and what the answer does. Launches and won games are counted in cycles: each
// version of the app starts one, a refusal starts its counts again, and a rating ends it. Without a store page to
// rate on, nobody is asked.
#pragma once

#include "screens/review/ReviewConfig.h"
#include "services/ReviewPrompt.h"

namespace solitaire {

class IncentivizedReview final : public ReviewPrompt {
public:
    /// Also starts a fresh cycle, the first time it is called in a version of the app.
    static IncentivizedReview& getInstance();
    /// Reads the configuration and counts the launch.
    IncentivizedReview();

    void show(bool force) override;
    void setListener(IncentivizedReviewListener* listener) override { listener_ = listener; }

    static void userMadeSignificantEvent(int count);
    void userChoseOption(bool rate);

private:
    bool isTimeToAsk() const;
    void rated();
    void declined();

    ReviewConfig config_;
    bool inReminderMode_ = false; ///< As it was at launch.
    IncentivizedReviewListener* listener_ = nullptr;
};

} // namespace solitaire
