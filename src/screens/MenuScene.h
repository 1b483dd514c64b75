#pragma once

#include "ui/Navigation.h"
#include "ui/TarqBaseLayer.h"

namespace solitaire {

class MenuScene final : public TarqBaseLayer {
public:
    static std::shared_ptr<MenuScene> createScene(MenuMode) { return std::make_shared<MenuScene>(); }
};

} // namespace solitaire
