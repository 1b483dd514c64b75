/*
 * Lets the base class build its switch, then puts spring pictures in place of its track and knob.
 */
#include "screens/menu/SpringSwitch.h"

#include "ui/pictures.h"

namespace solitaire {

void SpringSwitch::initOptions(bool on, Tag tag, const Look& look) {
    TarqSwitchButton::initOptions(on, tag, look);
    knob_->removeFromParent();
    for (Node* part : trackParts_)
        part->removeFromParent();

    const Size size = contentSize();
    trackParts_ = {&addSprite(*this, "toggle_bg.png", size.center(), size, -1)};
    // Both pointers name one sprite: the base class knows it as knob_, while knobPicture_ allows
    // its frame to be changed.
    knob_ = knobPicture_ = &addSprite(*this, knobFrame(), knobCenter(), square(0.8f * size.height), 100);
}

void SpringSwitch::pointPressed(bool on) {
    // Comes first, because knobFrame asks isOn() for the state.
    TarqSwitchButton::pointPressed(on);
    knobPicture_->showFrame(knobFrame());
}

std::string_view SpringSwitch::knobFrame() const {
    return isOn() ? "spring_switcher_on.png" : "spring_switcher_off.png";
}

} // namespace solitaire
