/*
 * Ties the payment of a reward to the saving of its record.
 */
#include "screens/payOnceRecorded.h"

#include "core/Player.h"
#include "engine/base/Log.h"
#include "engine/io/UserDefaults.h"

#include <string>

namespace solitaire {

void payOnceRecorded(int chips, std::string_view reward) {
    // The callback may run after the caller has returned, so it owns a copy of the text instead of
    // the view.
    userDefaults().afterSaving([chips, reward = std::string(reward)](bool saved) {
        if (saved)
            Player::getInstance().chipChanged(chips);
        else
            logProblem("the %s of %d is not paid: its record could not be saved", reward.c_str(), chips);
    });
}

bool canPayRecorded() {
    return userDefaults().isKept() && Player::getInstance().isKept();
}

} // namespace solitaire
