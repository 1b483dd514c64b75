// The logo that shows for a moment at launch, before the menu.
#pragma once

#include "ui/TarqBaseLayer.h"

namespace solitaire {

class SplashScene final : public TarqBaseLayer {
public:
    SplashScene();
};

} // namespace solitaire
