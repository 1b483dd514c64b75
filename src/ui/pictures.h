// The two things every layout is made of: a line of text of a given height and a picture of a given size. Both are
// anchored in their middle.
#pragma once

#include "engine/Engine.h"
#include "services/Prelude.h"

namespace solitaire {

/// In the language's bitmap font and the app's yellow.
Label& addLabel(Node& parent, std::string text, Vec2 position, float height, int zOrder = 0);
/// The same, as high as it comes out at this width.
Label& addLabelOfWidth(Node& parent, std::string text, Vec2 position, float width, int zOrder = 0);
/// Scales the label to the room's height, or less if it would then be wider than the room.
void fitInto(Label& label, Size room);

Sprite& addSprite(Node& parent, std::string_view frame, Vec2 position, Size size, int zOrder = 0);

/// The chip that stands beside every amount.
constexpr std::string_view coinFrame = "icon_coin_small.png";

} // namespace solitaire
