#pragma once

#include "ui/Navigation.h"
#include "ui/TarqBaseLayer.h"

namespace solitaire {

class ProfileScene final : public TarqBaseLayer {
public:
    static std::shared_ptr<ProfileScene> createScene(bool) { return std::make_shared<ProfileScene>(); }
};

} // namespace solitaire
