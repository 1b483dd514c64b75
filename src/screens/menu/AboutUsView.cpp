/*
 * Builds a framed panel of headings and credits from two tables of text and height, and closes it
 * again. The headings are keys that go through localize(), while the credits are shown as they
 * stand. The exit button and a tap outside the panel both remove it.
 */
#include "screens/menu/AboutUsView.h"

#include "core/Localization.h"
#include "ui/TarqButton.h"
#include "ui/pictures.h"

#include <array>

namespace solitaire {
namespace {

// The height is a share of the panel's height, counted from the bottom.
struct Line {
    const char* text;
    float up;
};

// clang-format off
constexpr std::array headingKeys{
    Line{"ABOUT_DEV",   0.82f},
    Line{"ABOUT_GRAPH", 0.65f},
    Line{"ABOUT_THANK", 0.39f},
};

// Each first credit lies 0.07 or 0.08 below its heading, so a heading that moves must take its
// credits along.
constexpr std::array credits{
    Line{"The Solitaire contributors", 0.75f},
    Line{"The Solitaire contributors", 0.57f},
    Line{"SDL, FreeType, curl & co.",  0.31f},
    Line{"Alegreya Sans & Lora",       0.24f},
};
// clang-format on

} // namespace

void AboutUsView::initOptions() {
    buildFrame();
    const Size size = contentSize();

    addLabel(*this, localize("ABOUT_TITLE"), size.at(0.5f, 0.92f), 0.09f * size.height);
    for (const Line& heading : headingKeys)
        addLabel(*this, localize(heading.text), size.at(0.5f, heading.up), 0.07f * size.height).setColor(white);
    for (const Line& credit : credits)
        addLabel(*this, credit.text, size.at(0.5f, credit.up), 0.06f * size.height);

    const auto exitButtonPressed = [this](TarqButton&) { removeFromParent(true); };
    addButton(*this,
              {.frame = "btn_exit.png",
               .position = Vec2{0.5f, 0.12f} * size.width,
               .size = square(0.15f * size.width),
               .tag = 0,
               .zOrder = 2},
              exitButtonPressed);
}

// Taps on the panel itself are left alone. This way out passes false where the exit button passes
// true.
void AboutUsView::clicked(Vec2 location) {
    if (!covers(location))
        removeFromParent(false);
}

} // namespace solitaire
