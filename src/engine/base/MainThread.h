// The one way from another thread to the main thread, and the guard that drops a result nobody waits for any more.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace engine {

/// Queues work for the start of the next frame. Any thread may call it at any time, also before the engine starts.
void postToMainThread(std::function<void()> work);
/// Runs what has been queued so far, in order, and says whether there was any. Work queued meanwhile waits for the next
/// call.
bool runMainThreadQueue();
void clearMainThreadQueue();

/// Held by whoever asks for something that arrives later.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    /// Wraps a main-thread callback so that it does nothing once this lifetime has ended.
    template <class Callback>
    auto guard(Callback callback) {
        if (!token_)
            token_ = std::make_shared<char>();
        return [alive = std::weak_ptr(token_), callback = std::move(callback)](auto&&... arguments) {
            if (!alive.expired())
                callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    /// Silences every callback guarded so far.
    void end() { token_.reset(); }

private:
    std::shared_ptr<char> token_;
};

} // namespace engine
