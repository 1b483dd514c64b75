/*
 * Keeps one queue of work for the whole process.
 */
#include "engine/base/MainThread.h"

namespace engine {
namespace {

Handover<std::function<void()>>& theQueue() {
    static Handover<std::function<void()>> queue;
    return queue;
}

} // namespace

void postToMainThread(std::function<void()> work) {
    theQueue().add(std::move(work));
}

bool runMainThreadQueue() {
    // Taken whole before any of it runs, so the queue's lock is free when work posts more.
    const auto work = theQueue().takeAll();
    for (const auto& each : work)
        each();
    return !work.empty();
}

void clearMainThreadQueue() {
    theQueue().takeAll();
}

} // namespace engine
