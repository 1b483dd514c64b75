// The fixture of the UI kit's tests: an empty screen, with the common pictures and the default deck loaded.
#pragma once

#include "engine/render/SpriteFrameCache.h"
#include "support/EngineHarness.h"
#include "ui/TarqBaseLayer.h"

namespace solitaire {

class UiTest : public EngineTest {
protected:
    UiTest() {
        for (const char* atlas : {"common_images.plist", "spring_layer.plist", "deck_2.plist"})
            spriteFrames().loadAtlas(atlas);
    }

    TarqBaseLayer& screen = scene().add<TarqBaseLayer>();
};

} // namespace solitaire
