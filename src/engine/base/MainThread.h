// The one way from another thread to the main thread, the small type it is built on, and the guard that drops a result
// nobody waits for any more.
#pragma once

#include <deque>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <utility>

namespace engine {

/// What any thread hands over and one thread takes all at once, in the order handed over. The main-thread queue is one.
template <class Item>
class Handover {
public:
    void add(Item item) {
        const std::scoped_lock lock(mutex_);
        items_.push_back(std::move(item));
    }

    std::deque<Item> takeAll() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(items_, {});
    }

    /// What was taken and not used goes back ahead of what came meanwhile.
    void giveBack(std::deque<Item> unused) {
        const std::scoped_lock lock(mutex_);
        items_.insert(items_.begin(), std::make_move_iterator(unused.begin()), std::make_move_iterator(unused.end()));
    }

private:
    std::mutex mutex_;
    std::deque<Item> items_;
};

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
