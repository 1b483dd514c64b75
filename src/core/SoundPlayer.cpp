/*
 * Plays effects by their enum value and sets the volume from the player's stored preference.
 * `playSound` does not create the instance, so the preference takes effect only once something
 * else has.
 */
#include "core/SoundPlayer.h"

#include "core/Player.h"
#include "engine/base/Singleton.h"

#include <array>

namespace solitaire {
namespace {

constexpr float volumeWhenOn = 0.65f;

/// In the order of `SoundNames`.
constexpr std::array soundFiles{
    "sounds/click.mp3",         "sounds/enter_game.mp3",    "sounds/lose_effect.mp3", "sounds/move.mp3",
    "sounds/shuffle_cards.mp3", "sounds/win_effect.mp3",    "sounds/open_single.mp3", "sounds/open_triple.mp3",
    "sounds/card_click.mp3",    "sounds/access_denied.mp3", "sounds/purchase.mp3",    "sounds/purchase2.mp3",
    "sounds/purchase3.mp3",
};
// The enum's value is the index into the list. `Purchase3` is 12, so anything but 13 files stops
// the build; the order is not checked.
static_assert(soundFiles.size() == static_cast<std::size_t>(SoundNames::Purchase3) + 1);

} // namespace

SoundPlayer& SoundPlayer::getInstance() {
    return singleton<SoundPlayer>();
}

void SoundPlayer::preloadSounds() {
    for (const char* file : soundFiles)
        audio().preloadEffect(file);
    // Creating the instance sets the volume, so the preference holds from the first effect on.
    getInstance();
}

void SoundPlayer::playSound(SoundNames sound) {
    audio().playEffect(soundFiles[static_cast<std::size_t>(sound)]);
}

bool SoundPlayer::toggleSound() {
    Player& player = Player::getInstance();
    player.preferenceInfo.sound = !player.preferenceInfo.sound;
    player.save();

    SoundPlayer& self = getInstance();
    self.applyPreference();
    // `applyPreference` has just copied the flipped preference, so this tells the new state, not
    // the former one.
    return !self.enabled_;
}

void SoundPlayer::stopPlayingSound() {
    audio().stopEffect(getInstance().effectId_);
}

void SoundPlayer::applyPreference() {
    enabled_ = Player::getInstance().preferenceInfo.sound;
    audio().setEffectsVolume(enabled_ ? volumeWhenOn : 0);
}

} // namespace solitaire
