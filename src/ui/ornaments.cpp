#include "ui/ornaments.h"

#include "engine/scene/DrawNode.h"
#include "ui/pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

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

/// A panel's rim shows only around it, so its bands are rings that stop just inside the panel's edge, and a panel
/// that fades shows no gold through it. A ring is drawn as a chain of round-ended strokes along its middle, since
/// solid shapes must be convex and strokes that meet leave no seam.
void addRing(Node& parent, Size size, float cornerRadius, int zOrder, std::initializer_list<Band> bands) {
    // Under the panel's smooth edge, so that no dark seam shows between the two.
    constexpr float tuck = 2;
    constexpr int strokesPerCorner = 6;
    auto& rim = parent.addChild(std::make_shared<DrawNode>(), zOrder);
    for (const auto [reach, color] : bands) {
        // A ring tucked in deeper than its corner is round would turn its corners inside out.
        const float inside = std::min(tuck, reach + 2 * cornerRadius);
        const float middle = (reach - inside) / 2;
        const float radius = cornerRadius + middle;
        const Rect path{-middle, -middle, size.width + 2 * middle, size.height + 2 * middle};
        // The centres of the corners, anticlockwise from the bottom right, each with the heading its arc starts at.
        const std::array corners{std::pair{path.at(1, 0) + Vec2{-radius, radius}, -90.0f},
                                 std::pair{path.at(1, 1) + Vec2{-radius, -radius}, 0.0f},
                                 std::pair{path.at(0, 1) + Vec2{radius, -radius}, 90.0f},
                                 std::pair{path.at(0, 0) + Vec2{radius, radius}, 180.0f}};
        std::vector<Vec2> points;
        for (const auto& [centre, heading] : corners)
            for (int i = 0; i <= strokesPerCorner; ++i) {
                const float angle = (heading + 90.0f * static_cast<float>(i) / strokesPerCorner) / degreesPerRadian;
                points.push_back(centre + Vec2{std::cos(angle), std::sin(angle)} * radius);
            }
        for (std::size_t i = 0; i < points.size(); ++i)
            rim.drawLine(points[i], points[(i + 1) % points.size()], reach + inside, color);
    }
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
    addRing(parent, size, cornerRadius, zOrder, {{4, bronze}, {3, gold}, {1.5f, deepGold}});
}

Node& addControlRim(Node& control, float cornerRadius) {
    return addRim(control, control.contentSize(), cornerRadius, -1, {{2.25f, bronze}, {1.5f, gold}});
}

void addPanelShade(Node& panel) {
    addSprite(panel, "panel_shade.png", panel.contentSize().center(), panel.contentSize());
}

} // namespace solitaire
