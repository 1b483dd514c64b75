/*
 * Builds the rating prompt and reports which of its two buttons was pressed. initOptions keeps the
 * callback, then lays the backdrop, the panel, the stars, the texts and the reward over the
 * screen, placed by shares of contentRect. Both buttons come from addAnswer, which ties each to
 * its own fixed answer.
 */
#include "screens/review/RateView.h"

#include "core/Localization.h"
#include "ui/ImageTextComponent.h"
#include "ui/RoundedView.h"
#include "ui/TarqButton.h"
#include "ui/ornaments.h"
#include "ui/pictures.h"

namespace solitaire {
namespace {

constexpr Color backdrop{0, 0, 0, 220};
constexpr Color panelColor{65, 58, 102};
constexpr float panelRadius = 10;

/// The prompt comes up over a result, whose figures would show through between its lines.
void addPanel(Node& prompt, Rect content) {
    // With 0.03 to its left and a width of 0.94 the panel is centred. It reaches from 0.245 to
    // 0.665 of the height, around the stars at 0.6 and the buttons at 0.3.
    const Size size{0.94f * content.width, 0.42f * content.height};
    Node& place = prompt.add<Node>();
    place.setPosition(content.at(0.03f, 0.245f));
    addPanelRim(place, size, panelRadius);
    addPanelShade(place.add<RoundedView>(panelRadius, size, panelColor));
}

} // namespace

void RateView::initOptions(int reward, std::function<void(bool rate)> answered) {
    answered_ = std::move(answered);
    const float width = contentRect.width;
    addTouchHandler(true);
    add<LayerColor>(backdrop);
    addPanel(*this, contentRect);

    for (const float across : {0.3f, 0.4f, 0.5f, 0.6f, 0.7f})
        addSprite(*this, "star_rating.png", contentRect.at(across, 0.6f), square(0.07f * width), 1);

    addLabelOfWidth(*this, localize("IR_GET_FREE"), contentRect.at(0.5f, 0.53f), 0.6f * width).setColor(white);
    addLabel(*this, localize("HELP_REWARD"), contentRect.at(0.5f, 0.44f), 0.023f * contentRect.height).setColor(white);

    // The frame starts at 0.375 and is 0.25 wide, so its middle is at 0.5.
    const Vec2 corner = contentRect.at(0.375f, 0.36f);
    addChipAmount(*this, "+" + std::to_string(reward), {corner.x, corner.y, 0.25f * width, 0.125f * width});

    addAnswer("btn_default_negative.png", "IR_NO_THANKS", 0.28f, false);
    addAnswer("btn_default_positive.png", "IR_RATE_US", 0.72f, true);
}

void RateView::addAnswer(std::string_view frame, std::string_view titleKey, float across, bool rate) {
    const ButtonLayout layout{frame, contentRect.at(across, 0.3f), Size{0.408f, 0.087f} * contentRect.width,
                              localize(titleKey)};
    const TarqButton& button = addButton(*this, layout, [this, rate](TarqButton&) {
        // The answer goes first: once the prompt is off its parent it may be gone, and answered_
        // with it.
        answered_(rate);
        removeFromParent();
    });
    button.title()->setScale(button.title()->scale() * 0.75f);
}

} // namespace solitaire
