// The picture button with a caption under it, which the dialogs and the result screen share.
#pragma once

#include "ui/TarqButton.h"

namespace solitaire {

/// The layout's title goes under the picture, no wider than `captionWidth`.
TarqButton& addCaptionedButton(Node& parent, const ButtonLayout& layout, float captionWidth,
                               TarqButtonCallback callback);

/// The caption of every button that leaves the table.
constexpr Color exitCaptionColor{255, 207, 200};

} // namespace solitaire
