/*
 * Layers a ring, an optional glow and an avatar around one centre; the avatar alone is replaced or
 * greyed later.
 */
#include "compete/UserBox.h"

#include "ui/effects/shaderutils.h"
#include "ui/pictures.h"

namespace solitaire {

UserBox::UserBox(float side) {
    setContentSize(square(side));
}

void UserBox::initOptions(std::string_view avatarFrame, bool highlight) {
    const Size size = contentSize();
    addSprite(*this, "user_circle.png", size.center(), size);
    if (highlight)
        addSprite(*this, "user_behind_effect.png", size.center(), size * 1.3f)
            .run(repeatForever(sequence(fadeTo(0.5f, 25), fadeTo(0.5f, 255))));
    showAvatar(avatarFrame);
}

void UserBox::showAvatar(std::string_view frame) {
    if (avatar_)
        avatar_->removeFromParent();
    // Avatars are drawn as discs that fit the ring, so they need no stencil.
    avatar_ = &addSprite(*this, frame, contentSize().center(), contentSize());
}

void UserBox::turnGrey() {
    // Needs an avatar from an earlier showAvatar. A replacement is a new sprite without the grey,
    // so this has to come after it.
    shaderutils::grayScaleImage(avatar_, 1, 1, 0);
}

} // namespace solitaire
