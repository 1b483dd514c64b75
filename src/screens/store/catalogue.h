// The colour themes, decks and backgrounds: which are sold and for how much, and the purchase itself. The store and
// the options both sell from here.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace solitaire {

class TarqBaseLayer;

enum class ItemKind { Skin, Deck, Background };

struct Item {
    ItemKind kind;
    int number;
};

namespace catalogue {

/// Holds the previews of all items.
constexpr std::string_view atlas = "options_menu.plist";
/// The atlas is needed only while a screen that sells is showing: each loads it before it is built and again when it
/// enters, and lets it go when it leaves. The screen that a new one replaces leaves before the new one enters.
void loadPreviews();
void unloadPreviews();

constexpr int skinCount = 4;

/// All other items of the kind are free.
std::array<Item, 2> forSale(ItemKind kind);
int price(ItemKind kind);
/// Such as "deck4".
std::string label(Item item);

/// For sale, and not bought yet.
bool isLocked(Item item);

/// Charges the price and makes the item the player's; one that is not locked costs nothing. False, with nothing
/// changed, if the chips do not cover it.
[[nodiscard]] bool buy(Item item);
void logSale(Item item);
void warnOfShortage(TarqBaseLayer& screen);

/// Stores the item as the player's choice of its kind.
void select(Item item);

/// What is left to buy, until the store has been seen in this version of the app; then nothing in it is new.
int newItemCount();
void markSeen();

} // namespace catalogue
} // namespace solitaire
