// The actions that one node is running, in the order they were started.
#pragma once

#include "engine/actions/Action.h"

#include <memory>
#include <vector>

namespace engine {

class ActionList {
public:
    enum class Round {
        All,     ///< Every action that is not paused.
        NewOnly, ///< Only those that have never been stepped.
    };

    void add(Node& node, Action action, int tag);
    void stop(int tag);
    void stopAll();
    void pauseAll();
    bool contains(int tag) const;

    /// Picks the actions that the next `step` advances, and says whether there are any.
    bool beginRound(Round round);
    void step(float seconds);

private:
    struct Entry {
        Action action;
        Playback playback;
        int tag;
        bool paused = false;
        bool begun = false;
        bool due = false;
    };

    // Entries stay where they are while a callback starts further actions.
    std::vector<std::unique_ptr<Entry>> entries_;
};

} // namespace engine
