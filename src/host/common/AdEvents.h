// Carries an ad event from any thread to whoever listens when it reaches the main thread.
#pragma once

#include "engine/base/MainThread.h"
#include "services/AdMostManager.h"

#include <type_traits>

namespace solitaire {

template <class Listener>
Listener* currentAdListener() {
    if constexpr (std::is_same_v<Listener, AdMostRewardedAdListener>)
        return AdMostManager::getInstance().rewardedAudience();
    else
        return AdMostManager::getInstance().interstitialListener;
}

template <class Listener, class Argument>
void postAdEvent(void (Listener::*event)(Argument), std::remove_cvref_t<Argument> argument) {
    postToMainThread([event, argument = std::move(argument)] {
        if (auto* listener = currentAdListener<Listener>())
            (listener->*event)(argument);
    });
}

} // namespace solitaire
