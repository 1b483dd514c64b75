#include "ui/TarqSwitchButton.h"

#include "core/Localization.h"
#include "core/colorutils.h"
#include "core/nameutils.h"
#include "engine/scene/DrawNode.h"
#include "ui/nodeutils.h"
#include "ui/ornaments.h"

namespace solitaire {
namespace {

constexpr int fadeTag = 1;
constexpr float slideSeconds = 0.2f;

} // namespace

TarqSwitchButton::Look TarqSwitchButton::Look::themed() {
    return {.knob = colorutils::switchPadColor(),
            .track = colorutils::switchBackColor(),
            .onText = localize("SWITCH_ON"),
            .offText = localize("SWITCH_OFF"),
            .fontFile = nameutils::getBMFont(),
            .text = colorutils::appYellowColor()};
}

TarqSwitchButton::TarqSwitchButton(Rect frame) {
    setFrame(frame);
}

void TarqSwitchButton::initOptions(bool on, Tag tag, const Look& look) {
    setTag(tag);
    isOn_ = on;
    const float height = contentSize().height;

    auto& track = add<DrawNode>();
    track.drawRoundedRect(Rect::of(contentSize()), height / 2, look.track);
    trackParts_ = {&track, &addControlRim(*this, height / 2)};
    auto& knob = addChild(std::make_shared<DrawNode>(), 1);
    knob.drawCircle({}, 0.4f * height, look.knob);
    knob.setPosition(knobCenter());
    knob_ = &knob;

    labels_.on = &addStateLabel(look.onText, 0.65f, on, look);
    labels_.off = &addStateLabel(look.offText, 0.35f, !on, look);

    listenForTouches({.began = [this](const Touch& touch) { return covers(touch.location); },
                      .ended =
                          [this](const Touch& touch) {
                              if (covers(touch.location))
                                  pointPressed(!isOn_);
                          }});
}

Label& TarqSwitchButton::addStateLabel(const std::string& text, float across, bool shown, const Look& look) {
    Label& label = addChild(std::make_shared<Label>(look.fontFile, text), 1);
    label.setPosition(contentSize().at(across, 0.5f));
    label.setColor(look.text);
    label.setOpacity(shown ? 255 : 0);
    nodeutils::set_height(label, contentSize().height / 2);
    return label;
}

Vec2 TarqSwitchButton::knobCenter() const {
    const float radius = contentSize().height / 2;
    return {isOn_ ? radius : contentSize().width - radius, radius};
}

void TarqSwitchButton::pointPressed(bool on) {
    if (std::exchange(isOn_, on) == on)
        return;
    const float travel = contentSize().width - contentSize().height;
    knob_->run(moveBy(slideSeconds, {on ? -travel : travel, 0}));
    (on ? labels_.off : labels_.on)->restart(fadeTo(slideSeconds / 2, 0), fadeTag);
    (on ? labels_.on : labels_.off)->restart(sequence(delay(slideSeconds / 2), fadeTo(slideSeconds / 2, 255)), fadeTag);

    if (callback)
        callback(tag(), on);
    if (delegate)
        delegate->switchButtonStateChanged(tag(), on);
}

} // namespace solitaire
