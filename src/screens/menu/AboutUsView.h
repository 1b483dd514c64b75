// The credits, which a tap on the logo opens.
#pragma once

#include "ui/BaseComponent.h"

namespace solitaire {

class AboutUsView final : public BaseComponent {
public:
    void initOptions();

private:
    void clicked(Vec2 location) override;
};

} // namespace solitaire
