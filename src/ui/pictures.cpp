/*
 * Adds labels and sprites to a parent node, scales them to a wanted size and returns references to
 * the new children.
 */
#include "ui/pictures.h"

#include "core/colorutils.h"
#include "core/nameutils.h"
#include "ui/nodeutils.h"

namespace solitaire {

Label& addLabel(Node& parent, std::string text, Vec2 position, float height, int zOrder) {
    Label& label = parent.addChild(std::make_shared<Label>(nameutils::getBMFont(), std::move(text)), zOrder);
    label.setPosition(position);
    label.setColor(colorutils::appYellowColor());
    nodeutils::set_height(label, height);
    return label;
}

Label& addLabelOfWidth(Node& parent, std::string text, Vec2 position, float width, int zOrder) {
    // The height of 1 is a placeholder, as set_width rescales the label at once.
    Label& label = addLabel(parent, std::move(text), position, 1, zOrder);
    nodeutils::set_width(label, width);
    return label;
}

void fitInto(Label& label, Size room) {
    nodeutils::set_height(label, room.height);
    // In a room of 200 by 40, a label that comes out 300 wide shrinks to 200, and so to about 27
    // high.
    if (label.boundingBox().width > room.width)
        nodeutils::set_width(label, room.width);
}

Sprite& addSprite(Node& parent, std::string_view frame, Vec2 position, Size size, int zOrder) {
    Sprite& sprite = parent.addChild(std::make_shared<Sprite>(frame), zOrder);
    nodeutils::set_bounds(sprite, anchor::middle, position, size, true);
    return sprite;
}

} // namespace solitaire
