// One place of the bracket: an avatar in a ring.
#pragma once

#include "engine/Engine.h"
#include "services/Prelude.h"

namespace solitaire {

class UserBox final : public Sprite {
public:
    explicit UserBox(float side);

    /// A highlighted box has a pulsing glow.
    void initOptions(std::string_view avatarFrame, bool highlight);
    /// The ring and the glow stay.
    void showAvatar(std::string_view frame);
    void turnGrey();

    const Sprite& avatar() const { return *avatar_; }

private:
    Sprite* avatar_ = nullptr;
};

} // namespace solitaire
