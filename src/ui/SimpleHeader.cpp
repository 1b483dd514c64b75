/*
 * Takes its colour from the theme when it is built, and again when `changeColor` is called. The
 * title label is created by `initOptions`, which must precede `changeTitle` and `title`;
 * `addHeader` does both steps.
 */
#include "ui/SimpleHeader.h"

#include "core/Localization.h"
#include "core/colorutils.h"
#include "ui/pictures.h"

namespace solitaire {

SimpleHeader::SimpleHeader(Rect frame) : LayerColor(colorutils::simpleHeaderColor(), frame) {}

void SimpleHeader::initOptions(std::string title) {
    title_ = &addLabel(*this, std::move(title), contentSize().center(), 0.65f * contentSize().height);
}

void SimpleHeader::changeColor() {
    setFill(colorutils::simpleHeaderColor());
}

SimpleHeader& addHeader(Node& parent, std::string_view titleKey, Rect frame, int zOrder) {
    SimpleHeader& header = parent.addChild(std::make_shared<SimpleHeader>(frame), zOrder);
    header.initOptions(localize(titleKey));
    return header;
}

} // namespace solitaire
