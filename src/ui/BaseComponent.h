// The base of every popup: it darkens the screen, shows a rounded panel with a shadow, swallows every touch and can
// drop away when it closes.
#pragma once

#include "engine/Engine.h"
#include "services/Prelude.h"
#include "ui/nodeutils.h"

namespace solitaire {

class BaseComponent;
class RoundedView;

class BaseComponentDelegate {
public:
    virtual ~BaseComponentDelegate() = default;

    /// An animated close tells this twice: when it starts and when it ends.
    virtual void componentClosed(BaseComponent& component) = 0;
};

class BaseComponent : public Sprite {
public:
    /// Most popups darken the screen from the start and once more with their panel; some only with their panel.
    enum class Backdrop { Double, Single };

    explicit BaseComponent(Backdrop backdrop = Backdrop::Double);

    const Rect contentRect;
    BaseComponentDelegate* delegate = nullptr;

    /// Without an argument it is the plain removal, of which the delegate hears nothing.
    using Sprite::removeFromParent;
    virtual void removeFromParent(bool animated);

protected:
    /// Builds backdrop, shadow and panel at the present content size, and starts swallowing touches.
    void buildFrame();
    /// Darkens the top of the panel and writes a title on it; the height is a share of the popup's.
    void addTitleBar(std::string title, float titleHeight);
    /// The cross in the top right corner, which is the plain removal. Both figures are shares of the popup's width.
    void addCloseButton(float side, float inset);
    void addTouchHandler(bool modal);

    /// A touch that no child took has ended here, in the scene's space. Not told once the popup is closing.
    virtual void clicked(Vec2 /*location*/) {}
    /// From now on touches are still swallowed, so nothing behind reacts, but `clicked` hears of none: a popup that
    /// has answered cannot answer again. Its buttons have listeners of their own and go on.
    void stopAnswering() { answering_ = false; }

private:
    void addBackdrop();

    RoundedView* panel_ = nullptr;
    bool answering_ = true;
};

/// Dialogs and warnings lie above everything that a screen shows otherwise.
constexpr int popupZOrder = 5000;

/// Adds a popup of this size to the middle of a screen, ready for its `initOptions`.
template <class Popup>
Popup& addPopup(Node& screen, Size size, int zOrder = popupZOrder) {
    Popup& popup = screen.addChild(std::make_shared<Popup>(), zOrder);
    nodeutils::set_bounds(popup, anchor::middle, screen.contentSize().center(), size, false);
    return popup;
}

} // namespace solitaire
