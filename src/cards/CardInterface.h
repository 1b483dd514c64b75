// The sprite of one card. It keeps the card's face state, flips, lets the finger drag it with the run that lies on
// it, and turns each touch into one report to its owner.
#pragma once

#include "cards/CardObject.h"
#include "engine/scene/Sprite.h"
#include "services/Prelude.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace solitaire {

class CardInterface;

enum class InterfaceState { Closed = 0, Open = 1 };

class InterfaceDelegate {
public:
    /// Whether the finger may pick the card up, or go on holding it.
    virtual bool isPlayable(const CardInterface& sprite) const = 0;

    // Every claimed touch ends in exactly one of these.

    /// A drop.
    virtual void checkMoveForCard(CardInterface& sprite) = 0;
    /// A tap.
    virtual void cardClicked(CardInterface& sprite) = 0;
    /// The card was closed, covered or locked while it was held, and only needs putting back.
    virtual void cardLetGo(CardInterface& sprite) = 0;

protected:
    ~InterfaceDelegate() = default;
};

class CardInterface : public Sprite {
public:
    /// The finger raises what it picks up at least this far.
    static constexpr int heldZOrder = 1000;

    /// Makes it the sprite of this card: it shows the face, the back or, for a placeholder, the blank image.
    void initInterface(const CardObject& card, InterfaceState state);

    InterfaceState state() const { return state_; }
    bool isOpen() const { return state_ == InterfaceState::Open; }
    /// Opening a card makes it touchable, and makes it listen for the finger.
    void setState(InterfaceState state, bool animated);
    /// Closed, touchable and unlinked, for the next deal.
    void clear();
    /// Shows the same side in the deck that the player has chosen now.
    void changeDeckImages();

    /// Scales the card to a size in points. Like any scale, it may be set before, during or after a flip, and it
    /// holds when the frame changes.
    void setShownSize(Size size);
    /// The size when no flip squeezes it.
    Size shownSize() const;
    /// The box in its parent when no flip squeezes it.
    Rect restingBox() const;

    /// The flip: the card narrows, takes the frame and widens again.
    void rotateCard(const std::string& frameName);
    /// Shows a frame of the chosen deck, whose atlas it loads if need be.
    void setTextureFromCache(const std::string& frameName);

    InterfaceDelegate* manager = nullptr;
    /// The card that lies directly on this one in a slot or a fountain.
    CardInterface* next = nullptr;
    bool touchable = false;

private:
    /// The x scale that a flip has set, and the owner's, for which it stands in.
    struct Squeeze {
        float shown;
        float resting;
    };

    /// In the deck chosen now, so that no card asks for a frame of an atlas that has been unloaded.
    std::string faceName() const;
    std::string frameForState() const;
    void showStateAtOnce();
    Vec2 restingScale() const;
    void squeeze(float amount);
    void stopFlip();

    void addEvents();
    bool takesTouches() const;
    void touchBeganEvent();
    void touchDragEvent(const Touch& touch);
    /// A cancelled touch is neither a tap nor a drop: the card goes back to its pile.
    void touchEndedEvent(bool cancelled);

    CardObject card_;
    InterfaceState state_ = InterfaceState::Closed;
    std::optional<Squeeze> squeeze_;
    int moveCount_ = 0;
    /// The cards that the current touch has locked. They need not lie on this one any more when it ends.
    std::vector<std::weak_ptr<CardInterface>> heldRun_;
};

} // namespace solitaire
