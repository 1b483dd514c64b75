// One card of the store: an item's picture with a button that buys it, or with a tick once it is sold.
#pragma once

#include "ui/TarqButton.h"

namespace solitaire {

class ShopItem : public Sprite {
public:
    /// Builds the card at its present content size. A title of fewer than two characters is left out.
    void initForItems(const std::string& title, std::string price, std::string_view pictureFrame,
                      TarqButtonCallback callback);
    /// Fades the card to the opacity. Below 255 it also loses its button, and the picture alone comes out in full.
    void setSold(int opacity);

private:
    void addPicture(std::string_view frame, Vec2 position);

    Sprite* picture_ = nullptr;
};

} // namespace solitaire
