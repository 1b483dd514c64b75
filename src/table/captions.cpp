/*
 * Adds a picture button and places its fitted title below the picture.
 */
#include "table/captions.h"
#include "ui/pictures.h"

namespace solitaire {

TarqButton& addCaptionedButton(Node& parent, const ButtonLayout& layout, float captionWidth,
                               TarqButtonCallback callback) {
    TarqButton& button = addButton(parent, layout, std::move(callback));
    // Dividing undoes the button's scale: a width of 90 at scale 0.5 becomes 180.
    fitInto(*button.title(), {captionWidth / button.baseScale().x, 0.2f * layout.size.height});
    button.title()->setPosition(button.contentSize().at(0.5f, -0.1f));
    return button;
}

} // namespace solitaire
