#include "core/PlayerRecord.h"

#include "core/playeroperations.h"
#include "engine/io/UserDefaults.h"

namespace solitaire {
namespace {

/// The settings, to fill a profile with what only they may hold. While they cannot be read they hold nothing, and a
/// profile saved without what they hold would lose it for good: it is then not saved until the game ends.
const UserDefaults& settingsToFillFrom() {
    if (!userDefaults().isKept())
        playeroperations::keepUnsaved("what it owns and prefers comes from settings that cannot be read now");
    return userDefaults();
}

} // namespace

PlayerItemInfo PlayerItemInfo::fromUserDefaults() {
    const auto addIfBought = [](std::vector<int>& owned, const std::string& kind, int item) {
        if (settingsToFillFrom().getBool(kind + std::to_string(item)))
            owned.push_back(item);
    };

    PlayerItemInfo items;
    addIfBought(items.skins, "skin", 2);
    addIfBought(items.skins, "skin", 3);
    addIfBought(items.decks, "deck", 4);
    addIfBought(items.backgrounds, "bg", 11);
    addIfBought(items.backgrounds, "bg", 12);
    return items;
}

PlayerPreferenceInfo PlayerPreferenceInfo::fromUserDefaults() {
    const UserDefaults& stored = settingsToFillFrom();
    return {.sound = stored.getBool("sound", true),
            .leftHanded = stored.getBool("leftHanded"),
            .deck = stored.getInt("selectedDeck1", defaultDeck),
            .skin = stored.getInt("skin_color"),
            .background = stored.getInt("background")};
}

PlayerRecord PlayerRecord::fresh() {
    PlayerRecord record;
    record.playerItemInfo = PlayerItemInfo::fromUserDefaults();
    record.preferenceInfo = PlayerPreferenceInfo::fromUserDefaults();
    return record;
}

} // namespace solitaire
