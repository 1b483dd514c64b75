// The busy overlay: it swallows every touch and shows a card that keeps flipping, under a pulsing text.
#pragma once

#include "ui/BaseComponent.h"

namespace solitaire {

class TarqActivityIndicator : public BaseComponent {
public:
    /// The text may be empty.
    void initOptions(const std::string& text);

private:
    void addFlippingCard();
    void addPulsingText(const std::string& text);
};

TarqActivityIndicator& addBusyOverlay(Node& screen, std::string_view textKey, int zOrder);

} // namespace solitaire
