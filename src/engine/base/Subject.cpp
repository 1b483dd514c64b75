/*
 * Keeps the links between a subject and its observers in step from both sides, so that whichever
 * is destroyed first leaves no dangling pointer in the other.
 */
#include "engine/base/Subject.h"

#include <algorithm>

namespace engine {

Observer::~Observer() {
    while (subject_)
        subject_->detach(*this);
}

Subject::~Subject() {
    for (Observer* observer : observers_)
        if (observer)
            observer->subject_ = nullptr;
}

void Subject::attach(Observer& observer) {
    while (observer.subject_ && observer.subject_ != this)
        observer.subject_->detach(observer);
    observer.subject_ = this;
    observers_.push_back(&observer);
}

void Subject::detach(Observer& observer) {
    const auto entry = std::ranges::find(observers_, &observer);
    if (entry == observers_.end())
        return;
    // A gap keeps the places of the others while they are being told.
    *entry = nullptr;
    // An observer attached twice keeps its link until both entries are gone, so its destructor's
    // loop removes both.
    if (std::ranges::count(observers_, &observer) == 0)
        observer.subject_ = nullptr;
    if (notifying_ == 0)
        std::erase(observers_, nullptr);
}

void Subject::notify() {
    ++notifying_;
    // Observers attached during the loop are told in this same round.
    for (std::size_t i = 0; i < observers_.size(); ++i) // NOLINT(modernize-loop-convert): the list may grow
        if (observers_[i])
            observers_[i]->update();
    if (--notifying_ == 0)
        std::erase(observers_, nullptr);
}

} // namespace engine
