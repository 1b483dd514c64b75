/*
 * Builds image names from the deck that is selected at the moment of the call, and sets which
 * entries of a pile are shown.
 */
#include "cards/cardutils.h"

#include "core/Player.h"
#include "core/nameutils.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"

#include <array>

namespace solitaire::cardutils {

std::string_view getValueString(int value) {
    static constexpr std::array texts{"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    // The value must lie between ace and ace + 12, as it indexes the array directly.
    return texts[value - cardvalue::ace];
}

std::string_view getTypeString(int type) {
    static constexpr std::array letters{"s", "c", "h", "d"};
    // The type must be 0 to 3.
    return letters[type];
}

std::string getDeckPrefix() {
    return "deck" + std::to_string(Player::getInstance().selectedDeck()) + "_";
}

std::string getFaceName(int value, int type) {
    return getDeckPrefix().append(getValueString(value)).append(getTypeString(type)).append(".png");
}

std::string getBgImageName() {
    return getDeckPrefix() + "back.png";
}

std::string getBlankImageName() {
    return getDeckPrefix() + "blank.png";
}

void loadDeckAtlas() {
    spriteFrames().loadAtlas(nameutils::deckAtlas(Player::getInstance().selectedDeck()));
}

void hideUnseenObjects(const Pile& pile, std::size_t keep) {
    // Adding to the index avoids an unsigned subtraction that would wrap when keep exceeds the
    // size: of 3 entries with keep 5 all are shown, of 5 with keep 2 the first three are hidden.
    for (std::size_t index = 0; index < pile.size(); ++index)
        pile[index]->interface->run(index + keep < pile.size() ? hide() : show());
}

} // namespace solitaire::cardutils
