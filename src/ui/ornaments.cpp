#include "ui/ornaments.h"

#include "ui/pictures.h"

namespace solitaire {

void addOrnaments(Node& parent, const Node& caption, Size size) {
    constexpr std::string_view frame = "bet_pride.png";
    constexpr float standOff = 0.15f; // of the caption's width
    const Rect box = caption.boundingBox();
    addSprite(parent, frame, box.at(-standOff, 0.5f), size);
    Sprite& mirrored = addSprite(parent, frame, box.at(1 + standOff, 0.5f), size);
    mirrored.setScale({-mirrored.scale().x, mirrored.scale().y});
}

} // namespace solitaire
