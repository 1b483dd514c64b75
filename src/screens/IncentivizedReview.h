/*
 * A review prompt that does nothing: show() displays nothing, and a listener passed to it is
 * neither kept nor told.
 */
#pragma once

#include "engine/base/Singleton.h"
#include "services/ReviewPrompt.h"

namespace solitaire {

class IncentivizedReview final : public ReviewPrompt {
public:
    static IncentivizedReview& getInstance() { return engine::singleton<IncentivizedReview>(); }
    void show(bool) override {}
    void setListener(IncentivizedReviewListener*) override {}
};

} // namespace solitaire
