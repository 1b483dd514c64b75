/*
 * Runs the scene tree: who belongs to whom, which nodes are running, their actions, and the order
 * and space in which they are drawn. A node adopted by a running parent enters at once, and a
 * removed one exits and is then cleaned up. Each frame's step gathers the nodes with due actions
 * before it runs them, since actions may change the tree. Drawing goes down from parent to child,
 * passing the transform through the renderer and the colour as an argument.
 */
#include "engine/scene/Node.h"

#include "engine/app/Director.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"

#include <glm/ext/matrix_transform.hpp>

#include <algorithm>
#include <cassert>

namespace engine {
namespace {

/// An instant action may start another, but not for ever.
constexpr int maxRoundsPerFrame = 16;

glm::mat4 turned(const glm::mat4& matrix, float degrees, glm::vec3 axis) {
    return degrees == 0 ? matrix : glm::rotate(matrix, glm::radians(degrees), axis);
}

} // namespace

Node::~Node() {
    // Somebody else may hold a child for longer.
    for (const auto& child : children_)
        child->parent_ = nullptr;
}

void Node::adopt(std::shared_ptr<Node> child, int zOrder) {
    assert(child && !child->parent_);
    Node& added = *child;
    added.parent_ = this;
    added.zOrder_ = zOrder;
    // Breaks ties between equal z orders, as the sort itself is not stable.
    added.arrival_ = childrenAdopted_++;
    // Still sorted if the newcomer is not below the last child: after 0 and 5, another 5 keeps the
    // order and a 3 spoils it.
    childrenSorted_ = childrenSorted_ && (children_.empty() || children_.back()->zOrder_ <= zOrder);
    children_.push_back(std::move(child));
    if (running_)
        added.enter();
}

void Node::removeFromParent() {
    if (!parent_)
        return;
    // Comes first because the parent's list may hold the last other reference, and the steps below
    // still use this node.
    director().retire(shared_from_this());
    // The parent is cleared before the hooks run, so removing the node again from `onExit` does
    // nothing.
    std::erase_if(std::exchange(parent_, nullptr)->children_,
                  [this](const auto& child) { return child.get() == this; });
    exit();
    cleanUp();
}

void Node::removeChildByName(std::string_view name) {
    if (Node* child = findChild(name))
        child->removeFromParent();
}

void Node::removeChildByTag(Tag tag) {
    if (Node* child = findChild(tag))
        child->removeFromParent();
}

// The hooks may add and remove children, so these two walk a copy.

void Node::enter() {
    // Marked as running before the children are walked, so a child adopted by a hook meanwhile is
    // entered by `adopt`, and a nested call returns at once.
    if (std::exchange(running_, true))
        return;
    // A hook may have removed a later sibling that is still in the copy; the check of its parent
    // skips it.
    for (const auto& child : std::vector(children_))
        if (child->parent_ == this)
            child->enter();
    onEnter();
}

void Node::exit() {
    if (!std::exchange(running_, false))
        return;
    // The reverse of entering: a node hears of its exit before its children do, but of its entry
    // after them.
    onExit();
    for (const auto& child : std::vector(children_))
        child->exit();
}

void Node::cleanUp() {
    actions_.stopAll();
    touchListener_.reset();
    backKeyListener_.reset();
    lifetime_.end();
    for (const auto& child : children_)
        child->cleanUp();
}

const std::vector<std::shared_ptr<Node>>& Node::children() const {
    // Sorted only when somebody asks, by z order and then arrival: (0, 3), (-1, 4), (0, 1) becomes
    // (-1, 4), (0, 1), (0, 3).
    if (!std::exchange(childrenSorted_, true))
        std::ranges::sort(children_, {}, [](const auto& child) { return std::pair(child->zOrder_, child->arrival_); });
    return children_;
}

Node* Node::findChild(std::string_view name) const {
    const auto found = std::ranges::find_if(children_, [name](const auto& child) { return child->name_ == name; });
    return found == children_.end() ? nullptr : found->get();
}

Node* Node::findChild(Tag tag) const {
    const auto found = std::ranges::find_if(children_, [tag](const auto& child) { return child->tag_ == tag.value; });
    return found == children_.end() ? nullptr : found->get();
}

void Node::setZOrder(int zOrder) {
    if (std::exchange(zOrder_, zOrder) != zOrder && parent_)
        parent_->childrenSorted_ = false;
}

// Turns and scales about the pivot. With size 100 by 50, a middle anchor and position (200, 100),
// the pivot (50, 25) lies on the position and the corner at (150, 75). Positioned by corner, the
// pivot is added first, so that the unscaled corner lands on (200, 100).
Transform Node::localTransform() const {
    const Vec2 pivot = contentSize_.at(anchor_.x, anchor_.y);
    const Vec2 shift = positionedByCorner_ ? pivot : Vec2{};
    glm::mat4 matrix(1);
    matrix[3] = {position_.x + shift.x, position_.y + shift.y, position_.z, 1};
    // Positive angles turn clockwise, while GLM turns the other way.
    matrix = turned(matrix, -rotation_.z, {0, 0, 1});
    matrix = turned(matrix, rotation_.y, {0, 1, 0});
    matrix = turned(matrix, rotation_.x, {1, 0, 0});
    matrix[0] *= scale_.x;
    matrix[1] *= scale_.y;
    // Must come last, as it uses the axes already turned and scaled: at scale 2 that pivot takes
    // off (100, 50).
    matrix[3] -= matrix[0] * pivot.x + matrix[1] * pivot.y;
    return {matrix};
}

Transform Node::worldTransform() const {
    return parent_ ? parent_->worldTransform() * localTransform() : localTransform();
}

Rect Node::boundingBox() const {
    return localTransform().apply(Rect::of(contentSize_));
}

Rect Node::worldBox() const {
    return worldTransform().apply(Rect::of(contentSize_));
}

Vec2 Node::toLocal(Vec2 world) const {
    return worldTransform().invert(world);
}

void Node::setOpacity(int opacity) {
    // Clamped before narrowing, or 300 would wrap to 44.
    color_.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

void Node::run(Action action, Tag tag) {
    actions_.add(*this, std::move(action), tag.value);
}

void Node::restart(Action action, Tag tag) {
    stopAction(tag);
    run(std::move(action), tag);
}

void Node::pause() {
    paused_ = true;
    actions_.pauseAll();
}

void Node::listenForTouches(TouchListener listener) {
    touchListener_ = std::make_shared<const TouchListener>(std::move(listener));
}

void Node::listenForBackKey(BackKeyListener listener) {
    backKeyListener_ = std::make_shared<const BackKeyListener>(std::move(listener));
}

void Node::stepTree(float seconds) {
    // Actions that a callback starts get a step of no length, so that instant ones show in this very frame. Removed
    // nodes outlive the frame, which keeps the plain pointers good.
    std::vector<Node*> due;
    collectDue(ActionList::Round::All, due);
    // Only the first round carries the frame's time, so later ones cannot spend it twice. The
    // limit ends a chain of actions that keep starting others.
    for (int round = 0; round < maxRoundsPerFrame && !due.empty(); ++round) {
        for (Node* node : due)
            node->actions_.step(round == 0 ? seconds : 0);
        due.clear();
        collectDue(ActionList::Round::NewOnly, due);
    }
}

void Node::collectDue(ActionList::Round round, std::vector<Node*>& due) {
    if (actions_.beginRound(round))
        due.push_back(this);
    for (const auto& child : children())
        child->collectDue(round, due);
}

void Node::visit(Renderer& renderer, Color inherited) const {
    if (!visible_)
        return;
    const Color tint = color_ * inherited;
    // Without cascading the children do not inherit this transparency, so they must still be
    // visited.
    if (tint.a == 0 && (cascading_ || children_.empty()))
        return;
    const Transform outer = renderer.transform();
    renderer.setTransform(outer * localTransform());
    drawWithChildren(renderer, tint);
    // Put back, so that the next sibling starts from the parent's space and not from this node's.
    renderer.setTransform(outer);
}

void Node::drawWithChildren(Renderer& renderer, Color tint) const {
    const Color inherited = cascading_ ? tint : white;
    // One iterator runs through all three loops, so each child is visited once: those below zero
    // behind the node's own drawing, the others in front.
    auto child = children().begin();
    for (; child != children_.end() && (*child)->zOrder_ < 0; ++child)
        (*child)->visit(renderer, inherited);
    if (tint.a > 0)
        draw(renderer, tint);
    // With a limit of 5, children of z order 0 to 4 are drawn before `keepStill` and so belong to
    // the kept picture; those from 5 up are drawn afresh over it.
    for (; child != children_.end() && (!stillBelow_ || (*child)->zOrder_ < *stillBelow_); ++child)
        (*child)->visit(renderer, inherited);
    if (stillBelow_)
        renderer.keepStill();
    for (; child != children_.end(); ++child)
        (*child)->visit(renderer, inherited);
}

} // namespace engine
