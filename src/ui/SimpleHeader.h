// A bar in the theme's header colour with a centred title.
#pragma once

#include "engine/Engine.h"
#include "services/Prelude.h"

namespace solitaire {

class SimpleHeader : public LayerColor {
public:
    explicit SimpleHeader(Rect frame);

    void initOptions(std::string title);
    void changeTitle(std::string title) { title_->setText(std::move(title)); }
    /// Follows a change of theme.
    void changeColor();

    Label& title() const { return *title_; }

private:
    Label* title_ = nullptr;
};

SimpleHeader& addHeader(Node& parent, std::string_view titleKey, Rect frame, int zOrder = 0);

} // namespace solitaire
