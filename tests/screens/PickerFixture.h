// The game at its menu, and a finger that can turn a picker.
#pragma once

#include "support/GameHarness.h"
#include "ui/TarqPickerView.h"

namespace solitaire {

class PickerFixture : public GameTest {
protected:
    PickerFixture() { launchToMenu(); }

    /// Drags the item into the middle in one go, above any buy button, and lets the picker settle.
    void pick(TarqPickerView& picker, int index) {
        const Rect box = picker.worldBox();
        const Vec2 start = box.at(0.5f, 0.95f);
        drag(start, start + Vec2{box.center().x - picker.item(index).worldBox().center().x, 0});
        advance(0.3f);
        EXPECT_EQ(picker.selectedIndex(), index);
    }
};

} // namespace solitaire
