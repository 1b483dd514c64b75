/*
 * Keeps clean-up work as a stack that shutdown empties from the back.
 */
#include "engine/base/Singleton.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>>& shutdownWork() {
    static std::vector<std::function<void()>> work;
    return work;
}

} // namespace

void atShutdown(std::function<void()> cleanUp) {
    shutdownWork().push_back(std::move(cleanUp));
}

void runShutdownWork() {
    auto& work = shutdownWork();
    while (!work.empty()) {
        // Moved out and popped before it runs, since it may push more work, which then runs next.
        const auto cleanUp = std::move(work.back());
        work.pop_back();
        cleanUp();
    }
}

} // namespace engine
