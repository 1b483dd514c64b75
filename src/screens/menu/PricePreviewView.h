// The fee preview: it darkens the menu and writes under each mode button what the mode costs and what a win pays. Any
// tap closes it.
#pragma once

#include "ui/TarqBaseLayer.h"

namespace solitaire {

struct ModeButton;

class PricePreviewView final : public TarqBaseLayer {
public:
    PricePreviewView();

private:
    void clicked() override { removeFromParent(); }

    void addMode(const ModeButton& mode);
    void addPriceTag(Vec2 firstCaption, Vec2 lastCaption, float textHeight);
    /// Returns the box of its text.
    Rect addCaption(std::string_view key, Vec2 position, float height, float buttonSide);
    void addAmountUnder(Rect caption, std::string_view amount);
};

} // namespace solitaire
