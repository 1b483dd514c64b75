#include "app/preload.h"

#include "cards/cardutils.h"
#include "core/Player.h"
#include "core/SoundPlayer.h"
#include "engine/io/UserDefaults.h"
#include "engine/render/SpriteFrameCache.h"
#include "screens/menu/MenuAds.h"
#include "screens/review/IncentivizedReview.h"
#include "screens/reward/DailyStreak.h"
#include "services/AdMostManager.h"
#include "services/Host.h"
#include "services/ThirdPartyManager.h"

namespace solitaire {
namespace {

/// Deck 5 was once a seasonal gift, and that number is now sold. Whoever still plays with the gift gives it back.
void withdrawSeasonalDeck() {
    constexpr std::string_view doneKey = "HalloweenRemoved";
    constexpr int seasonalDeck = 5;
    // Done again in every run where it could not be noted, it would take the deck also from whoever has bought it.
    if (userDefaults().getBool(doneKey) || !userDefaults().isKept())
        return;
    // Only settings that were read, or that were never there, show that it has never been done. Others may have
    // noted it, and the deck would be taken from a player who has bought it since: it is noted again, and not done.
    if (!userDefaults().mayHaveLost(doneKey)) {
        Player& player = Player::getInstance();
        // Noted in a run whose profile is not saved, it would be done to a fresh profile that goes as the run ends,
        // and never to the stored one.
        if (!player.isKept())
            return;
        if (player.preferenceInfo.deck == seasonalDeck) {
            player.preferenceInfo.deck = 1;
            player.save();
            std::erase(player.playerItemInfo.decks, seasonalDeck);
        }
    }
    userDefaults().setBool(doneKey, true);
}

} // namespace

void getPlayerInfo() {
    host().getPreferences();
}

void preload::preload() {
    spriteFrames().loadAtlas("common_images.plist");
    spriteFrames().loadAtlas("spring_layer.plist");
    withdrawSeasonalDeck();
    cardutils::loadDeckAtlas();
    ThirdPartyManager::preload([]() -> ReviewPrompt& { return IncentivizedReview::getInstance(); });
    AdMostManager::getInstance().rewardedStandBy = &MenuAds::payerWhileNoMenuListens();
    SoundPlayer::preloadSounds();
}

void preload::clearAllKeys() {
    for (const char* owned : {"bg11", "bg12", "deck4", "skin2", "skin3"})
        userDefaults().setBool(owned, false);
    for (const char* number : {"skin_color", "background"})
        userDefaults().setInt(number, 0);
    userDefaults().setInt("selectedDeck1", 2);
    DailyStreak{}.save();
}

} // namespace solitaire
