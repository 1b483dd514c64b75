/*
 * Sells the items from one table, with a row for each kind, and keeps what the player owns and has
 * chosen in the player record. A row holds the numbers for sale, the price and pointers to members
 * of that record, so the same functions serve all kinds. buy only charges and hands over the item;
 * logging the sale and selecting the item are separate calls.
 */
#include "screens/store/catalogue.h"

#include "core/Player.h"
#include "core/nameutils.h"
#include "engine/app/Device.h"
#include "engine/io/UserDefaults.h"
#include "engine/render/SpriteFrameCache.h"
#include "services/ThirdPartyManager.h"
#include "ui/WarningView.h"

#include <algorithm>

namespace solitaire::catalogue {
namespace {

constexpr int warningTag = 1235;

struct Range {
    std::array<int, 2> forSale;
    int price;
    const char* labelStem;
    const char* saleAction;
    std::vector<int> PlayerItemInfo::*owned;
    int PlayerPreferenceInfo::*choice;
};

// clang-format off
/// In the order of `ItemKind`.
constexpr std::array ranges{
    Range{{2, 3},   3000, "skin", "SKIN_COLOR", &PlayerItemInfo::skins,       &PlayerPreferenceInfo::skin},
    Range{{4, 5},   5000, "deck", "DECK",       &PlayerItemInfo::decks,       &PlayerPreferenceInfo::deck},
    Range{{11, 12}, 2500, "bg",   "BG",         &PlayerItemInfo::backgrounds, &PlayerPreferenceInfo::background},
};
// clang-format on

const Range& rangeOf(ItemKind kind) {
    // The kind's value is the index, so a new ItemKind needs its row at the same place in the
    // table.
    return ranges[static_cast<std::size_t>(kind)];
}

std::vector<int>& ownedOf(ItemKind kind) {
    return Player::getInstance().playerItemInfo.*rangeOf(kind).owned;
}

} // namespace

std::array<Item, 2> forSale(ItemKind kind) {
    const auto [first, second] = rangeOf(kind).forSale;
    return {Item{kind, first}, Item{kind, second}};
}

int price(ItemKind kind) {
    return rangeOf(kind).price;
}

std::string label(Item item) {
    return rangeOf(item.kind).labelStem + std::to_string(item.number);
}

void loadPreviews() {
    spriteFrames().loadAtlas(atlas);
}

void unloadPreviews() {
    spriteFrames().unloadAtlas(atlas);
}

bool isLocked(Item item) {
    // An item that is not for sale, such as deck 1, is never locked, whatever the owned list
    // holds.
    return std::ranges::count(rangeOf(item.kind).forSale, item.number) > 0 &&
           std::ranges::count(ownedOf(item.kind), item.number) == 0;
}

bool buy(Item item) {
    if (!isLocked(item))
        return true;
    Player& player = Player::getInstance();
    // Checked before anything is changed: deck 4 is refused with 4999 chips and goes through with
    // 5000.
    if (player.generalInfo.chip < static_cast<std::uint64_t>(price(item.kind)))
        return false;
    // The charge saves the record. With the item in it already, no stored profile has paid without owning.
    ownedOf(item.kind).push_back(item.number);
    player.chipChanged(-price(item.kind));
    return true;
}

void logSale(Item item) {
    ThirdPartyManager::logEvent("SELL_PRODUCT_EVENT", rangeOf(item.kind).saleAction, label(item), price(item.kind));
}

void warnOfShortage(TarqBaseLayer& screen) {
    const auto dismiss = [&screen] { screen.removeChildByTag(warningTag); };
    // Never two at once.
    dismiss();
    addWarning(screen, WarningType::NotEnoughTokens, 1, [dismiss](TarqButton&) { dismiss(); }).setTag(warningTag);
}

void select(Item item) {
    Player& player = Player::getInstance();
    player.preferenceInfo.*rangeOf(item.kind).choice = item.number;
    player.save();
}

int newItemCount() {
    // The version itself is the key, and one not yet stored reads as true, so a new version counts
    // as unseen until markSeen.
    if (!userDefaults().getBool(device().appVersion, true))
        return 0;
    const PlayerItemInfo& owned = Player::getInstance().playerItemInfo;
    // Goes by the lengths of the owned lists, so no number may stand in one twice; buy keeps to
    // this by adding an item only while it is locked.
    return nameutils::backgroundCount + nameutils::deckCount + skinCount -
           static_cast<int>(owned.skins.size() + owned.decks.size() + owned.backgrounds.size());
}

void markSeen() {
    userDefaults().setBool(device().appVersion, false);
}

} // namespace solitaire::catalogue
