/*
 * Flashes a card's sprite twice, in a colour that tells a hint from a refusal.
 */
#include "cards/cardanimations.h"

#include "engine/actions/Actions.h"

namespace solitaire::cardanimations {
namespace {

constexpr int flashTag = 3000;
constexpr float tintSeconds = 0.2f;
constexpr Color hintGreen{10, 150, 40};
constexpr Color refusalRed{150, 10, 40};

void flashTwice(Node& sprite, Color colour) {
    const Action flash = sequence(tintTo(tintSeconds, colour), tintTo(tintSeconds, white));
    // White comes first, so that a sprite still tinted by an earlier flash does not start from
    // that tint.
    sprite.setColor(white);
    sprite.restart(sequence(flash, flash), flashTag);
}

} // namespace

void shakeValid(const Card& card) {
    flashTwice(*card.interface, hintGreen);
}

void shakeInvalid(const Card& card) {
    flashTwice(*card.interface, refusalRed);
}

} // namespace solitaire::cardanimations
