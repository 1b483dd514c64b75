/*
 * Shares out the indices of a loop through an atomic counter, from which the calling thread and
 * its helpers each take the next. Helpers are started only for cores claimed from a count that all
 * loops share, so a nested loop that finds none simply runs on its caller's thread.
 */
#include "Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace assetbuilder {
namespace {

std::atomic<int> idleCores{static_cast<int>(std::max(1u, std::thread::hardware_concurrency())) - 1};

// The count may dip below zero for a moment when several threads try at once; a claim can then
// fail needlessly, but never succeed wrongly.
bool claimCore() {
    if (idleCores.fetch_sub(1) > 0)
        return true;
    ++idleCores;
    return false;
}

class Loop {
public:
    Loop(std::size_t count, const std::function<void(std::size_t)>& body) : body_(body), errors_(count) {}

    void run() {
        do
            recruitHelpers();
        while (step());
        ++idleCores; // This thread only waits from here on, so a nested loop may use its core.
        // Joins the helpers, without which the errors could not yet be read.
        helpers_.clear();
        --idleCores;
        for (const auto& error : errors_)
            if (error)
                std::rethrow_exception(error);
    }

private:
    void recruitHelpers() {
        // One index is left for this thread, so a loop of one never starts a helper.
        while (next_ + 1 < errors_.size() && claimCore())
            helpers_.emplace_back([this] {
                while (step()) {
                }
                ++idleCores;
            });
    }

    bool step() {
        const std::size_t index = next_++;
        if (index >= errors_.size())
            return false;
        try {
            body_(index);
        } catch (...) {
            errors_[index] = std::current_exception();
        }
        return true;
    }

    const std::function<void(std::size_t)>& body_;
    std::vector<std::exception_ptr> errors_;
    std::atomic<std::size_t> next_{0};
    std::vector<std::jthread> helpers_;
};

} // namespace

void parallelFor(std::size_t count, const std::function<void(std::size_t)>& body) {
    Loop(count, body).run();
}

} // namespace assetbuilder
