/*
 * Plays sounds through SoundPlayer on the harness's engine and reads the result back from its
 * audio: the switch must act through the effects volume and hold across an engine restart, and
 * each listed effect must play a file of its own.
 */
#include "core/SoundPlayer.h"

#include "engine/io/Files.h"
#include "support/EngineHarness.h"

namespace solitaire {
namespace {

using SoundPlayerTest = EngineTest;

TEST_F(SoundPlayerTest, TheSwitchWorksThroughTheVolumeAndOutlastsTheApp) {
    SoundPlayer::preloadSounds();
    EXPECT_FLOAT_EQ(audio().effectsVolume(), 0.65f);
    // The result is true when the switch has just silenced the sound, and false when it has
    // brought 0.65 back.
    EXPECT_TRUE(SoundPlayer::toggleSound());
    EXPECT_EQ(audio().effectsVolume(), 0);

    restartEngine();
    SoundPlayer::preloadSounds();
    EXPECT_EQ(audio().effectsVolume(), 0);
    EXPECT_FALSE(SoundPlayer::toggleSound());
    EXPECT_FLOAT_EQ(audio().effectsVolume(), 0.65f);
}

TEST_F(SoundPlayerTest, EveryEffectPlaysAFileOfItsOwnThatExists) {
    using enum SoundNames;
    const std::pair<SoundNames, std::string> effects[] = {
        {Click, "click"},
        {EnterGame, "enter_game"},
        {LoseEffect, "lose_effect"},
        {Move, "move"},
        {ShuffleCards, "shuffle_cards"},
        {WinEffect, "win_effect"},
        {OpenSingle, "open_single"},
        {OpenTriple, "open_triple"},
        {CardClick, "card_click"},
        {AccessDenied, "access_denied"},
        {Purchase, "purchase"},
        {Purchase2, "purchase2"},
        {Purchase3, "purchase3"},
    };
    for (const auto& [effect, stem] : effects) {
        SoundPlayer::playSound(effect);
        // The stems all differ, so an effect that played another's file would leave its own count
        // at 0.
        EXPECT_EQ(timesPlayed(stem), 1) << stem;
        EXPECT_TRUE(files().find("sounds/" + stem + ".mp3")) << stem;
    }
}

} // namespace
} // namespace solitaire
