// A window on taller content that the finger or the wheel moves up and down. It glides on after a flick and bounces
// back from beyond its ends. Children go into the content, which starts at its top.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class ScrollView : public Layer {
public:
    ScrollView(Size size, float contentHeight);

    Node& content() const { return *content_; }
    /// How far the content has been scrolled from its top.
    float offset() const;
    /// At an even speed.
    void scrollToBottom(float seconds);

protected:
    void adopt(std::shared_ptr<Node> child, int zOrder) override;

private:
    float maxOffset() const;
    float overshoot() const;
    void scrollBy(float distance);
    void halt();
    bool grab();
    void drag(float distance);
    void roll(float distance);
    void glide(float seconds);

    Node* content_;
    bool held_ = false;
    float draggedThisFrame_ = 0;
    float velocity_ = 0;
};

} // namespace engine
