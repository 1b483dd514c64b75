/*
 * Lays out the dialog from a list of options and reports the one pressed. Each button carries its
 * option's index as its tag, and onOptionPressed hands that tag to resultCallback. The order of
 * the options therefore fixes the codes that callers receive.
 */
#include "table/ChoiceDialog.h"

#include "core/Localization.h"
#include "table/captions.h"

namespace solitaire {
namespace {

// In shares of the dialog's width.
constexpr float optionSide = 0.28f;
constexpr float stepOfThree = 0.32f;
constexpr float stepOfTwo = 0.36f;
constexpr float widestCaption = 0.3f;
constexpr float closeSide = 0.05f;

} // namespace

void ChoiceDialog::build(std::span<const Option> options) {
    const Size size = contentSize();
    buildFrame();
    addTitleBar(localize("RS_WARNING"), 0.13f);

    const float step = options.size() == 2 ? stepOfTwo : stepOfThree;
    // Centres the row on the dialog: two buttons stand at 0.32 and 0.68 of the width, three at
    // 0.18, 0.5 and 0.82.
    const float first = 0.5f - step * static_cast<float>(options.size() - 1) / 2;
    for (int code = 0; const Option& option : options) {
        TarqButton& button = addCaptionedButton(*this,
                                                {.frame = option.frame,
                                                 .position = size.at(first + step * static_cast<float>(code), 0.5f),
                                                 .size = square(optionSide * size.width),
                                                 .title = localize(option.titleKey),
                                                 .tag = code},
                                                widestCaption * size.width,
                                                [this](TarqButton& pressed) { onOptionPressed(pressed.tag()); });
        if (option.titleColor)
            button.title()->setColor(*option.titleColor);
        ++code;
    }

    addCloseButton(closeSide, closeSide);
}

// Without a callback a press has no effect.
void ChoiceDialog::onOptionPressed(int code) {
    if (resultCallback)
        resultCallback(code);
}

// Closes without calling resultCallback, so the caller hears of no choice.
void ChoiceDialog::clicked(Vec2 location) {
    if (!covers(location))
        removeFromParent(false);
}

} // namespace solitaire
