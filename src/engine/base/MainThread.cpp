#include "engine/base/MainThread.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {

using Work = std::vector<std::function<void()>>;

struct Queue {
    std::mutex mutex;
    Work work;
};

Queue& theQueue() {
    static Queue queue;
    return queue;
}

Work takeAll() {
    const std::scoped_lock lock(theQueue().mutex);
    return std::exchange(theQueue().work, {});
}

} // namespace

void postToMainThread(std::function<void()> work) {
    const std::scoped_lock lock(theQueue().mutex);
    theQueue().work.push_back(std::move(work));
}

bool runMainThreadQueue() {
    const Work work = takeAll();
    for (const auto& each : work)
        each();
    return !work.empty();
}

void clearMainThreadQueue() {
    takeAll();
}

} // namespace engine
