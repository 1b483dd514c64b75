// The picture that the player has chosen to play on, in grey. Without one, the scenery shows through.
#pragma once

#include "engine/scene/Sprite.h"
#include "services/Prelude.h"

namespace solitaire {

class TableBackground : public Sprite {
public:
    static constexpr int backgroundTag = 2071;

    explicit TableBackground(Size table);

    /// A number that names no picture hides it.
    void showPicture(int number);

private:
    Size table_;
};

} // namespace solitaire
