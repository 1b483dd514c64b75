// A text with an icon behind it, centred in the component as a pair.
#pragma once

#include "engine/Engine.h"
#include "services/Prelude.h"

namespace solitaire {

class ImageTextComponent : public LayerColor {
public:
    explicit ImageTextComponent(Rect frame);

    /// Called again, it changes only the text and the icon's picture, and centres the pair anew.
    void initOptions(std::string_view iconFrame, std::string text, Color color, std::string_view fontFile);
    void setText(std::string text);

    Label& label() const { return *label_; }
    Sprite& icon() const { return *icon_; }

    /// Runs the action on the text and a copy of it on the icon.
    void runAction(const Action& action);

private:
    Label* label_ = nullptr;
    Sprite* icon_ = nullptr;
};

/// An amount in the app's yellow with a chip behind it.
ImageTextComponent& addChipAmount(Node& parent, std::string text, Rect frame);

} // namespace solitaire
