// The one push button: a picture with an optional title, which squashes under the finger and bounces back.
#pragma once

#include "engine/Engine.h"
#include "services/Prelude.h"

#include <optional>

namespace solitaire {

class TarqButton;

/// It may remove the button or switch the screen.
using TarqButtonCallback = std::function<void(TarqButton& pressed)>;

class TarqButton : public Sprite {
public:
    /// Shows a frame of an atlas, or an image file, at exactly this size.
    void setBounds(std::string_view image, Vec2 position, Size size, bool isSpriteFrame = true);
    /// Makes the button live. The callback may be empty, and so may the title.
    void initOptions(TarqButtonCallback callback, bool swallowTouches, std::string title);

    /// Only a button that is switched off can be dimmed.
    void isTouchable(bool touchable, bool dim);
    /// Every press is animated, whatever is set here.
    void setAlwaysAnimates(bool /*always*/) {}
    bool touchable() const { return touchable_; }

    /// Centres the text and an icon as a pair.
    void setTitleWithImage(std::string text, std::string_view iconFrame);
    /// Null without a title.
    Label* title() const { return title_; }

    /// The scale it comes to rest at.
    Vec2 baseScale() const { return baseScale_; }

private:
    void createTitle(std::string text);
    bool press(Vec2 location);
    /// Without a location the touch was cancelled, and the button only comes back to its size.
    void release(std::optional<Vec2> location);

    TarqButtonCallback callback_;
    bool touchable_ = false;
    Vec2 baseScale_;
    Label* title_ = nullptr;
    Sprite* icon_ = nullptr;
};

struct ButtonLayout {
    std::string_view frame;
    Vec2 position;
    Size size;
    std::string title{};
    Tag tag = noTag;
    int zOrder = 0;
};

/// A live button that swallows its touches.
TarqButton& addButton(Node& parent, const ButtonLayout& layout, TarqButtonCallback callback);

/// The bar that shows the player's chips, sized for a screen whose content is this wide.
TarqButton& addBalanceButton(Node& parent, Vec2 position, float contentWidth, int zOrder = 0,
                             TarqButtonCallback callback = {});

} // namespace solitaire
