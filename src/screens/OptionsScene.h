#pragma once

#include "ui/Navigation.h"
#include "ui/TarqBaseLayer.h"

namespace solitaire {

class OptionsScene final : public TarqBaseLayer {
public:
    static std::shared_ptr<OptionsScene> createScene() { return std::make_shared<OptionsScene>(); }
};

} // namespace solitaire
