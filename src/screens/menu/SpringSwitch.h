// The switch of the seasonal scenery, dressed for spring.
#pragma once

#include "engine/scene/Sprite.h"
#include "ui/TarqSwitchButton.h"

namespace solitaire {

class SpringSwitch final : public TarqSwitchButton {
public:
    using TarqSwitchButton::TarqSwitchButton;

    void initOptions(bool on, Tag tag, const Look& look) override;
    void pointPressed(bool on) override;

private:
    std::string_view knobFrame() const;

    Sprite* knobPicture_ = nullptr;
};

} // namespace solitaire
