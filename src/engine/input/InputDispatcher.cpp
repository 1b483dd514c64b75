/*
 * Turns pointer, wheel, back-key and typing events into calls on the running scene's tree, or on
 * the overlay's while one is up. Touch, wheel and back-key events first gather candidates front to
 * back and call them only afterwards, so a handler may change the tree without upsetting the walk.
 * A press fills `claimants_`, and the moves and the end or cancellation that follow go to those
 * alone. `location_` holds the point last told, from which the next touch gets its previous one.
 * Typing skips the tree and goes to the focused field.
 */
#include "engine/input/InputDispatcher.h"

#include "engine/app/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TextField.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {

/// Calls `onChild` for each child and `onSelf` for the node itself, in reverse drawing order.
template <class OnChild, class OnSelf>
void frontToBack(const Node& node, OnChild onChild, OnSelf onSelf) {
    // Relies on children sorted by rising z-order: with children at -1, 0 and 2, the calls go to
    // 2, 0, the node itself, then -1.
    auto child = node.children().rbegin();
    const auto end = node.children().rend();
    for (; child != end && (*child)->zOrder() >= 0; ++child)
        onChild(**child);
    onSelf();
    for (; child != end; ++child)
        onChild(**child);
}

/// What hears the player: the overlay while it is up, otherwise the running scene.
Node* inputRoot() {
    if (Node* overlay = director().overlay())
        return overlay;
    return director().runningScene();
}

} // namespace

void InputDispatcher::collectTouchListeners(Node& node, Vec2 location, TouchCandidates& found) {
    // A node that fails here takes its whole subtree out of the search.
    if (!node.isVisible() || !node.letsThrough(location))
        return;
    frontToBack(
        node, [&](Node& child) { collectTouchListeners(child, location, found); },
        [&] {
            // Sharing the listener keeps it alive through its own call, even if that call replaces
            // it on the node.
            if (node.touchListener_)
                found.push_back({node.weak_from_this(), node.touchListener_});
        });
}

void InputDispatcher::collectBackKeyListeners(Node& node, std::vector<Candidate<BackKeyListener>>& found) {
    frontToBack(
        node, [&](Node& child) { collectBackKeyListeners(child, found); },
        [&] {
            if (node.backKeyListener_)
                found.push_back({node.weak_from_this(), node.backKeyListener_});
        });
}

InputDispatcher::TouchCandidates InputDispatcher::touchListenersAt(Vec2 location) {
    TouchCandidates found;
    if (Node* root = inputRoot())
        collectTouchListeners(*root, location, found);
    return found;
}

bool InputDispatcher::stillListens(const Candidate<TouchListener>& candidate) {
    // A listener replaced since the event began no longer matches, so neither the old nor the new
    // one is called.
    const auto node = candidate.node.lock();
    return node && !node->paused_ && node->touchListener_ == candidate.listener;
}

void InputDispatcher::touchBegan(Vec2 location) {
    // A press during an unfinished touch cancels that one first, so its claimants never mix with
    // the new ones.
    touchCancelled();
    location_ = location;
    for (const auto& candidate : touchListenersAt(location)) {
        const TouchListener& listener = *candidate.listener;
        if (!stillListens(candidate) || !listener.began || !listener.began({location, location}))
            continue;
        claimants_.push_back(candidate);
        if (listener.swallows)
            break;
    }
}

void InputDispatcher::touchMoved(Vec2 location) {
    if (!claimants_.empty())
        pendingMove_ = location;
}

void InputDispatcher::deliverMove() {
    // Works on a copy, since a handler may end or cancel the touch and so empty `claimants_`
    // during the loop. Moves to 10, 20 and 30 within a frame arrive as one to 30.
    if (const auto location = std::exchange(pendingMove_, std::nullopt); location && *location != location_)
        tell(TouchCandidates(claimants_), &TouchListener::moved, *location);
}

void InputDispatcher::touchEnded(Vec2 location) {
    // The waiting move goes out first, so that listeners have heard the whole path before the end.
    deliverMove();
    tell(std::exchange(claimants_, {}), &TouchListener::ended, location);
}

void InputDispatcher::touchCancelled() {
    pendingMove_.reset();
    tell(std::exchange(claimants_, {}), &TouchListener::cancelled, location_);
}

void InputDispatcher::tell(const TouchCandidates& claimants, TouchHandler handler, Vec2 location) {
    const Touch touch{location, std::exchange(location_, location)};
    for (const auto& claimant : claimants)
        if (const auto& handle = (*claimant.listener).*handler; handle && stillListens(claimant))
            handle(touch);
}

void InputDispatcher::wheelTurned(Vec2 location, float notches) {
    const TouchCandidates candidates = touchListenersAt(location);
    const auto scroller = std::ranges::find_if(candidates, [&](const auto& candidate) {
        return candidate.listener->scrolled && stillListens(candidate) && candidate.node.lock()->covers(location);
    });
    // Only listeners in front of the scroller can block it: a modal one that scrolls still hears
    // the wheel itself.
    const auto blocks = [](const auto& candidate) { return candidate.listener->modal && stillListens(candidate); };
    if (scroller != candidates.end() && std::none_of(candidates.begin(), scroller, blocks))
        scroller->listener->scrolled(notches);
}

void InputDispatcher::backKeyReleased() {
    std::vector<Candidate<BackKeyListener>> candidates;
    if (Node* root = inputRoot())
        collectBackKeyListeners(*root, candidates);
    for (const auto& candidate : candidates) {
        // The locked pointer keeps the node alive while its own handler runs.
        const auto node = candidate.node.lock();
        if (node && !node->paused_ && node->backKeyListener_ == candidate.listener)
            (*candidate.listener)();
    }
}

void InputDispatcher::setFocus(TextField* field) {
    focus_ = field;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return;
    if (field)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void InputDispatcher::textTyped(std::string_view text) {
    // The field keeps its focus behind an overlay but hears no keys until that has gone.
    if (focus_ && !director().overlay())
        focus_->insert(text);
}

void InputDispatcher::backspacePressed() {
    if (focus_ && !director().overlay())
        focus_->eraseLast();
}

void InputDispatcher::enterPressed() {
    if (focus_ && !director().overlay())
        focus_->endEditing();
}

} // namespace engine
