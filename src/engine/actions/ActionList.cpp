/*
 * Keeps a node's actions and steps them in rounds: beginRound drops stopped entries and marks
 * those that are due, then step advances the marked ones, so the two are called in that order.
 * Entries leave the list only in beginRound, which lets a callback stop or add actions in the
 * middle of a step.
 */
#include "engine/actions/ActionList.h"

#include <algorithm>

namespace engine {

void ActionList::add(Node& node, Action action, int tag) {
    entries_.push_back(std::make_unique<Entry>(Entry{std::move(action), Playback{node}, tag}));
}

// Stopping only marks an entry: the action may be the one that is being stepped.

void ActionList::stop(int tag) {
    for (const auto& entry : entries_)
        if (entry->tag == tag)
            entry->playback.stopped = true;
}

void ActionList::stopAll() {
    for (const auto& entry : entries_)
        entry->playback.stopped = true;
}

void ActionList::pauseAll() {
    for (const auto& entry : entries_)
        entry->paused = true;
}

bool ActionList::contains(int tag) const {
    // A stopped entry may still sit in the list until the next round, so it must not count as
    // running.
    return std::ranges::any_of(entries_,
                               [tag](const auto& entry) { return entry->tag == tag && !entry->playback.stopped; });
}

bool ActionList::beginRound(Round round) {
    std::erase_if(entries_, [](const auto& entry) { return entry->playback.stopped; });
    bool any = false;
    for (const auto& entry : entries_) {
        // In a NewOnly round, entries that have already begun are unmarked, so they do not advance
        // twice.
        entry->due = round == Round::All || !entry->begun;
        any = any || (entry->due && !entry->paused);
    }
    return any;
}

void ActionList::step(float seconds) {
    // An entry added by a callback is reached by this loop, but its due flag is still false, so it
    // waits for the next beginRound.
    for (std::size_t i = 0; i < entries_.size(); ++i) { // NOLINT(modernize-loop-convert): the list may grow
        Entry& entry = *entries_[i];
        if (!entry.due || entry.paused || entry.playback.stopped)
            continue;
        entry.begun = true;
        if (entry.action.advance(entry.playback, seconds))
            entry.playback.stopped = true;
    }
}

} // namespace engine
