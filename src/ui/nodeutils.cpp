#include "ui/nodeutils.h"

namespace solitaire::nodeutils {
namespace {

/// An empty text or a missing picture has no extent to scale.
float ratio(float wanted, float natural) {
    return natural > 0 ? wanted / natural : 1;
}

} // namespace

void set_size(Node& node, Size size) {
    node.setScale({ratio(size.width, node.contentSize().width), ratio(size.height, node.contentSize().height)});
}

void set_width(Node& node, float width) {
    node.setScale(ratio(width, node.contentSize().width));
}

void set_height(Node& node, float height) {
    node.setScale(ratio(height, node.contentSize().height));
}

void set_bounds(Node& node, Vec2 anchor, Vec2 position, Size size, bool scaleToSize) {
    node.setAnchor(anchor);
    node.setPosition(position);
    if (scaleToSize)
        set_size(node, size);
    else
        node.setContentSize(size);
}

} // namespace solitaire::nodeutils
