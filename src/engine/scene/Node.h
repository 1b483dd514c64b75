// An element of the scene: a box with a place in its parent, children that it owns, actions and listeners.
#pragma once

#include "engine/actions/ActionList.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/MainThread.h"
#include "engine/input/Listeners.h"

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Renderer;
struct Transform;

constexpr int noTag = -1;
constexpr int frontmost = std::numeric_limits<int>::max();
constexpr int backmost = std::numeric_limits<int>::min();

/// A number that tells nodes or actions apart; any enumeration will do.
struct Tag {
    int value;

    constexpr Tag(int number) : value(number) {}
    template <class Enum>
    requires std::is_enum_v<Enum>
    constexpr Tag(Enum name) : value(static_cast<int>(name)) {}
};

class Node : public std::enable_shared_from_this<Node> {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // The tree

    /// Makes a child at z-order 0.
    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        return addChild(std::make_shared<T>(std::forward<Arguments>(arguments)...));
    }

    /// Adopts a node that has no parent.
    template <class T>
    T& addChild(std::shared_ptr<T> child, int zOrder = 0) {
        T& added = *child;
        adopt(std::move(child), zOrder);
        return added;
    }

    /// Stops the actions and listeners of the node and all below it. They live on until the end of the frame.
    void removeFromParent();
    void removeChildByName(std::string_view name);
    void removeChildByTag(Tag tag);

    Node* parent() const { return parent_; }
    /// In drawing order.
    const std::vector<std::shared_ptr<Node>>& children() const;

    /// Null if there is no such child, or it is no `T`.
    template <class T = Node>
    T* childByName(std::string_view name) const {
        return dynamic_cast<T*>(findChild(name));
    }
    template <class T = Node>
    T* childByTag(Tag tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int tag() const { return tag_; }
    void setTag(Tag tag) { tag_ = tag.value; }
    /// Children below 0 are drawn behind their parent; equal z-orders in the order of adding.
    int zOrder() const { return zOrder_; }
    void setZOrder(int zOrder);

    // Place and shape

    /// Where the anchor lies, counted from the bottom-left corner of the parent's content box.
    Vec2 position() const { return {position_.x, position_.y}; }
    void setPosition(Vec2 position) { position_ = {position.x, position.y, position_.z}; }
    Vec3 position3D() const { return position_; }
    void setPosition3D(Vec3 position) { position_ = position; }
    /// A fraction of the content size, and the pivot of scale and rotation.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Size contentSize() const { return contentSize_; }
    virtual void setContentSize(Size size) { contentSize_ = size; }
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    /// Degrees clockwise.
    float rotation() const { return rotation_.z; }
    void setRotation(float degrees) { rotation_.z = degrees; }
    Vec3 rotation3D() const { return rotation_; }
    void setRotation3D(Vec3 degrees) { rotation_ = degrees; }

    /// The content box as it lies in the parent, and in the scene.
    Rect boundingBox() const;
    Rect worldBox() const;
    Vec2 toLocal(Vec2 world) const;
    /// Whether a point of the scene lies in the content box.
    bool covers(Vec2 world) const { return Rect::of(contentSize_).contains(toLocal(world)); }

    // Look

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    int opacity() const { return color_.a; }
    void setOpacity(int opacity);
    /// The tint. Its alpha is ignored when set and 255 when read: see `opacity`.
    Color color() const { return color_.withAlpha(255); }
    void setColor(Color color) { color_ = color.withAlpha(color_.a); }
    /// Lets the node's colour and opacity reach its children.
    void setCascading(bool cascading) { cascading_ = cascading; }

    // Time

    /// The action waits until the node is in the running scene.
    void run(Action action, Tag tag = noTag);
    /// Stops whatever runs under the tag, then runs the action under it.
    void restart(Action action, Tag tag);
    void stopAction(Tag tag) { actions_.stop(tag.value); }
    void stopAllActions() { actions_.stopAll(); }
    bool isRunningAction(Tag tag) const { return actions_.contains(tag.value); }
    /// Stops the node's listeners and the actions it has now. Later actions run, and its children go on.
    void pause();

    /// Wraps a callback for an answer that comes later; it is dropped if the node has been removed by then.
    template <class Callback>
    auto whileAlive(Callback callback) {
        return lifetime_.guard(std::move(callback));
    }

    /// From its child at this z-order on (0 or more), the scene drawn so far is kept as one picture for as long as it
    /// stays the same, so that a frame costs only what moves in front of it.
    void setStillBelow(std::optional<int> zOrder) { stillBelow_ = zOrder; }
    std::optional<int> stillBelow() const { return stillBelow_; }

    // Input: a node has one listener of each kind.

    void listenForTouches(TouchListener listener);
    bool listensForTouches() const { return touchListener_ != nullptr; }
    void listenForBackKey(BackKeyListener listener);

protected:
    /// The node has come into, or has left, the running scene. Leaving is the moment to stop being anybody's delegate.
    virtual void onEnter() {}
    virtual void onExit() {}

    virtual void adopt(std::shared_ptr<Node> child, int zOrder);
    /// Draws the node itself, in its own space.
    virtual void draw(Renderer& /*renderer*/, Color /*tint*/) const {}
    /// Draws the node and its children; a clipping node wraps this.
    virtual void drawWithChildren(Renderer& renderer, Color tint) const;
    /// Whether a touch at this point of the scene can reach the node and its children.
    virtual bool letsThrough(Vec2 /*world*/) const { return true; }

    /// Makes the position mean the bottom-left corner, whatever the anchor.
    void positionByCorner() { positionedByCorner_ = true; }

private:
    friend class Director;
    friend class InputDispatcher;
    friend class Renderer;

    Node* findChild(std::string_view name) const;
    Node* findChild(Tag tag) const;
    Transform localTransform() const;
    Transform worldTransform() const;
    void enter();
    void exit();
    void cleanUp();
    void visit(Renderer& renderer, Color inherited) const;
    /// Advances the actions of the node and of all below it.
    void stepTree(float seconds);
    void collectDue(ActionList::Round round, std::vector<Node*>& due);

    Vec3 position_;
    Vec3 rotation_;
    Vec2 scale_{1, 1};
    Vec2 anchor_ = anchor::bottomLeft;
    Size contentSize_;
    Color color_ = white;
    bool visible_ = true;
    bool cascading_ = false;
    bool positionedByCorner_ = false;
    bool running_ = false;
    bool paused_ = false;
    mutable bool childrenSorted_ = true;

    int zOrder_ = 0;
    std::optional<int> stillBelow_;
    int tag_ = noTag;
    unsigned arrival_ = 0;
    unsigned childrenAdopted_ = 0;
    std::string name_;
    Node* parent_ = nullptr;
    mutable std::vector<std::shared_ptr<Node>> children_;

    ActionList actions_;
    std::shared_ptr<const TouchListener> touchListener_;
    std::shared_ptr<const BackKeyListener> backKeyListener_;
    Lifetime lifetime_;
};

} // namespace engine
