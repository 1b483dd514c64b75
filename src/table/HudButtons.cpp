/*
 * Builds the buttons of a mode from constant tables, and later dims, hides or moves them as the
 * game ends. Each press goes to one shared callback, which receives the button's identity. The
 * exit stands first in every table, and the methods that spare or move it rely on that position,
 * so configure must have run before them.
 */
#include "table/HudButtons.h"

#include "table/layers.h"

#include <span>

namespace solitaire {
namespace {

/// Across in shares of the table's width, as a right-handed player has it; rows count from the bottom.
struct ButtonPlace {
    HudButton button;
    const char* frame;
    float across;
    float row = 0;
};

constexpr std::array classicButtons{
    ButtonPlace{HudButton::Exit, "btn_exit.png", 0.1f},
    ButtonPlace{HudButton::Replay, "btn_replay.png", 0.3f},
    ButtonPlace{HudButton::OptionsOrConcede, "btn_inGameSettings.png", 0.5f},
    ButtonPlace{HudButton::Hint, "btn_hint.png", 0.7f},
    ButtonPlace{HudButton::Undo, "btn_undo.png", 0.9f},
};

constexpr std::array winningDealButtons{
    ButtonPlace{HudButton::Exit, "btn_exit.png", 0.125f},
    ButtonPlace{HudButton::Undo, "btn_undo.png", 0.375f},
    ButtonPlace{HudButton::Hint, "btn_hint.png", 0.625f},
    ButtonPlace{HudButton::OptionsOrConcede, "btn_inGameSettings.png", 0.875f},
};

/// Beside the opponent's board, for either hand.
constexpr std::array matchButtons{
    ButtonPlace{HudButton::Exit, "btn_exit.png", 0.77f, 0},
    ButtonPlace{HudButton::Undo, "btn_undo.png", 0.925f, 0},
    ButtonPlace{HudButton::Hint, "btn_hint.png", 0.77f, 1},
    ButtonPlace{HudButton::OptionsOrConcede, "btn_concede.png", 0.925f, 1},
};

constexpr float sideShare = 0.135f;
constexpr float bottomMargin = 10;

// Whatever is neither classic nor a match gets the Winning Deal's set.
std::span<const ButtonPlace> buttonsOf(GameType type) {
    if (isClassic(type))
        return classicButtons;
    return isMatch(type) ? matchButtons : winningDealButtons;
}

void putAway(TarqButton& button) {
    button.isTouchable(false, false);
    button.setVisible(false);
}

} // namespace

void HudButtons::configure(GameType type, bool leftHanded) {
    // The list is emptied as the old buttons leave the table, so a repeated call keeps no pointer
    // to a removed button.
    for (TarqButton* button : std::exchange(buttons_, {}))
        button->removeFromParent();

    const float width = table_.contentSize().width;
    const float side = sideShare * width;
    for (const ButtonPlace& place : buttonsOf(type)) {
        // A left-handed player gets the row mirrored: the exit at 0.1 goes to 0.9. A match keeps
        // its places.
        const float across = leftHanded && !isMatch(type) ? 1 - place.across : place.across;
        // On a table 1000 wide a button measures 135, and its centre lies at 77.5 in row 0 and at
        // 212.5 in row 1.
        const Vec2 position{across * width, (place.row + 0.5f) * side + bottomMargin};
        buttons_.push_back(
            &addButton(table_, {.frame = place.frame, .position = position, .size = square(side), .tag = place.button},
                       [this, button = place.button](TarqButton&) { onHudButton_(button); }));
    }
}

// Skips the exit at the front; the list must not be empty.
void HudButtons::dimAllButExit() {
    for (TarqButton* button : std::span(buttons_).subspan(1))
        button->isTouchable(false, true);
}

void HudButtons::hideAllButExit() {
    for (TarqButton* button : std::span(buttons_).subspan(1))
        putAway(*button);
}

void HudButtons::hideAll() {
    for (TarqButton* button : buttons_)
        putAway(*button);
}

void HudButtons::centreExit() {
    buttons_.front()->run(moveTo(0.3f, table_.contentSize().center()));
    buttons_.front()->setZOrder(layers::centredExit);
}

} // namespace solitaire
