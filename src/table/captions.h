// Texts that must keep to their room in every language, and the picture button with a caption under it.
#pragma once

#include "ui/TarqButton.h"

namespace solitaire {

/// Scales the label to the room's height, or less if it would then be wider than the room.
void fitInto(Label& label, Size room);

/// The layout's title goes under the picture, no wider than `captionWidth`.
TarqButton& addCaptionedButton(Node& parent, const ButtonLayout& layout, float captionWidth,
                               TarqButtonCallback callback);

/// The caption of every button that leaves the table.
constexpr Color exitCaptionColor{255, 207, 200};

} // namespace solitaire
