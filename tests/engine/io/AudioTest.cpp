#include "engine/io/Audio.h"

#include "engine/io/Files.h"
#include "support/EngineHarness.h"
#include "support/ScopedVariable.h"

namespace solitaire {
namespace {

const std::string effect = "sounds/win_effect.mp3";

/// SDL's disk driver writes to a file what a sound card would play.
class AudioTest : public EngineTest {
protected:
    std::string recording() const { return readWholeFile(recordingPath_).value_or(""); }
    bool heardSomething() const { return recording().find_first_not_of('\0') != std::string::npos; }

    /// Returns once the mixer has done all that it was asked so far, and has played on for a while.
    void letItPlay(Audio& speakers) {
        missingAssetsFail = false;
        const std::string damaged = dataDirectory() + "damaged.mp3";
        replaceFile(damaged, "ID3 and then nonsense");
        speakers.playEffect(damaged);
        ASSERT_TRUE(waitUntil([&] { return timesLogged(damaged) == 2; }));

        const std::size_t enough = recording().size() + 4 * tailBytes;
        ASSERT_TRUE(waitUntil([&] { return recording().size() > enough; }));
    }

    static constexpr std::size_t tailBytes = 8192;

private:
    std::string recordingPath_ = dataDirectory() + "recording";
    ScopedVariable driver_{"SDL_AUDIODRIVER", "disk"};
    ScopedVariable file_{"SDL_DISKAUDIOFILE", recordingPath_.c_str()};
};

TEST_F(AudioTest, AnEffectIsHeardUntilItIsStopped) {
    Audio speakers(true);
    const EffectId id = speakers.playEffect(effect);
    ASSERT_TRUE(waitUntil([&] { return heardSomething(); }));

    speakers.stopEffect(id);
    letItPlay(speakers);
    EXPECT_TRUE(recording().ends_with(std::string(tailBytes, '\0')));
}

TEST_F(AudioTest, NothingIsHeardAtVolumeZero) {
    Audio speakers(true);
    speakers.setEffectsVolume(0);
    speakers.playEffect(effect);
    letItPlay(speakers);
    EXPECT_FALSE(heardSomething());
}

TEST_F(AudioTest, AnEffectThatFailedToLoadIsTriedAgainWhenNextPlayed) {
    missingAssetsFail = false;
    const std::string copy = dataDirectory() + "copy.mp3";
    replaceFile(copy, "ID3 and then nonsense");
    Audio speakers(true);
    speakers.preloadEffect(copy);
    // The mixer's own words say why.
    ASSERT_TRUE(waitUntil([&] { return timesLogged(copy + " (Unrecognized audio format)") == 1; }));
    EXPECT_FALSE(heardSomething());

    replaceFile(copy, readWholeFile(*files().find(effect)).value());
    speakers.playEffect(copy);
    EXPECT_TRUE(waitUntil([&] { return heardSomething(); }));
    EXPECT_EQ(timesLogged("missing or damaged sound"), 1);
}

TEST_F(AudioTest, WithoutASoundDeviceItIsQuietButStillReportsMissingFiles) {
    const ScopedVariable driver("SDL_AUDIODRIVER", "alsa");
    const ScopedVariable card("AUDIODEV", "no-such-card");
    missingAssetsFail = false;

    testing::internal::CaptureStderr();
    {
        Audio speakers(true);
        EXPECT_NE(speakers.playEffect(effect), 0u);
        speakers.preloadEffect("absent.mp3");
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(timesLogged("no sound"), 1);
    EXPECT_EQ(timesLogged("absent.mp3"), 1);
}

} // namespace
} // namespace solitaire
