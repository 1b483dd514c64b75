#pragma once

#include "ui/Navigation.h"
#include "ui/TarqBaseLayer.h"

namespace solitaire {

class StoreScene final : public TarqBaseLayer {
public:
    static std::shared_ptr<StoreScene> createScene(bool) { return std::make_shared<StoreScene>(); }
};

} // namespace solitaire
