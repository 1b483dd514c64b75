#include "table/captions.h"

#include "ui/nodeutils.h"

namespace solitaire {

void fitInto(Label& label, Size room) {
    nodeutils::set_height(label, room.height);
    if (label.boundingBox().width > room.width)
        nodeutils::set_width(label, room.width);
}

TarqButton& addCaptionedButton(Node& parent, const ButtonLayout& layout, float captionWidth,
                               TarqButtonCallback callback) {
    TarqButton& button = addButton(parent, layout, std::move(callback));
    fitInto(*button.title(), {captionWidth / button.baseScale().x, 0.2f * layout.size.height});
    button.title()->setPosition(button.contentSize().at(0.5f, -0.1f));
    return button;
}

} // namespace solitaire
