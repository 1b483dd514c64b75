#include "ui/ornaments.h"

#include "engine/scene/DrawNode.h"
#include "ui/pictures.h"

#include <algorithm>

namespace solitaire {
namespace {

constexpr Color gold{246, 196, 69};
constexpr Color deepGold{201, 138, 27};
constexpr Color bronze{122, 74, 18};

struct Band {
    float reach;
    Color color;
};

/// The bands are solid shapes, so the widest comes first.
Node& addRim(Node& parent, Size size, float cornerRadius, int zOrder, std::initializer_list<Band> bands) {
    auto& rim = parent.addChild(std::make_shared<DrawNode>(), zOrder);
    for (const auto [reach, color] : bands)
        rim.drawRoundedRect({-reach, -reach, size.width + 2 * reach, size.height + 2 * reach}, cornerRadius + reach,
                            color);
    return rim;
}

} // namespace

void addOrnaments(Node& parent, const Node& caption, Size size) {
    constexpr std::string_view frame = "bet_pride.png";
    const Rect box = caption.boundingBox();
    // In widths of the caption; more than usual where a short one would touch them.
    const float standOff = std::max(0.15f, size.width / box.width);
    addSprite(parent, frame, box.at(-standOff, 0.5f), size);
    Sprite& mirrored = addSprite(parent, frame, box.at(1 + standOff, 0.5f), size);
    mirrored.setScale({-mirrored.scale().x, mirrored.scale().y});
}

void addPanelRim(Node& parent, Size size, float cornerRadius, int zOrder) {
    addRim(parent, size, cornerRadius, zOrder, {{4, bronze}, {3, gold}, {1.5f, deepGold}});
}

Node& addControlRim(Node& control, float cornerRadius) {
    return addRim(control, control.contentSize(), cornerRadius, -1, {{2.25f, bronze}, {1.5f, gold}});
}

void addPanelShade(Node& panel) {
    addSprite(panel, "panel_shade.png", panel.contentSize().center(), panel.contentSize());
}

} // namespace solitaire
