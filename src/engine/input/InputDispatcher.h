// Hands the one pointer, the back key and typed text to the nodes of the running scene.
#pragma once

#include "engine/input/Listeners.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class Node;
class TextField;

class InputDispatcher {
public:
    /// Offers the touch front to back, until a listener claims and swallows it.
    void touchBegan(Vec2 location);
    /// Only remembered: however often the pointer moves, `deliverMove` reports it once a frame.
    void touchMoved(Vec2 location);
    void deliverMove();
    void touchEnded(Vec2 location);
    void touchCancelled();
    /// Whether a listener has claimed the touch that is going on.
    bool isTouching() const { return !claimants_.empty(); }
    void wheelTurned(Vec2 location, float notches);

    /// Goes to every back-key listener, front to back.
    void backKeyReleased();

    /// The field that typing goes to; null closes the keyboard.
    void setFocus(TextField* field);
    TextField* focus() const { return focus_; }
    void textTyped(std::string_view text);
    void backspacePressed();
    void enterPressed();

private:
    /// A listener as it was when an event began. It counts only while its node still has it.
    template <class Listener>
    struct Candidate {
        std::weak_ptr<Node> node;
        std::shared_ptr<const Listener> listener;
    };

    using TouchCandidates = std::vector<Candidate<TouchListener>>;
    using TouchHandler = std::function<void(const Touch&)> TouchListener::*;

    static void collectTouchListeners(Node& node, Vec2 location, TouchCandidates& found);
    static void collectBackKeyListeners(Node& node, std::vector<Candidate<BackKeyListener>>& found);
    static TouchCandidates touchListenersAt(Vec2 location);
    static bool stillListens(const Candidate<TouchListener>& candidate);
    void tell(const TouchCandidates& claimants, TouchHandler handler, Vec2 location);

    TouchCandidates claimants_;
    Vec2 location_;
    std::optional<Vec2> pendingMove_;
    TextField* focus_ = nullptr;
};

} // namespace engine
