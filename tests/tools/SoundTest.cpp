// The game's sounds, measured as samples.
#include "Workshop.h"

#include "asset_builder/Mastering.h"
#include "asset_builder/Synthesiser.h"

#include <numeric>

namespace assetbuilder {
namespace {

using namespace testing;
using Sound = Workshop;

/// The plain level of the loudest tenth of a second, in decibels of full scale.
double loudestLevel(const Samples& sound) {
    constexpr int window = sampleRate / 10;
    double energy = 0;
    for (auto start = sound.begin(); sound.end() - start >= window; start += window / 20)
        energy = std::max(energy, std::inner_product(start, start + window, start, 0.0));
    return 10 * std::log10(energy / window);
}

TEST_F(Sound, AllAreShortEvenlyLoudAndNeitherClipNorClickAtTheirEnds) {
    const auto recipes = listFiles(fs::path(ASSET_SOURCE_DIRECTORY) / "sounds", ".sound");
    ASSERT_THAT(recipes, Not(IsEmpty()));
    for (const fs::path& recipe : recipes) {
        SCOPED_TRACE(recipe.filename().string());
        Samples sound = synthesise(recipe);
        EXPECT_LT(secondsAt(sound.size()), 3);
        EXPECT_LT(peak(sound), 0.8);
        EXPECT_NEAR(loudestLevel(sound), -23, 4.5);
        while (sound.back() == 0)
            sound.pop_back();
        EXPECT_LT(peak({sound.begin(), sound.begin() + 3}), 0.005);
        EXPECT_LT(peak({sound.end() - 40, sound.end()}), 0.0005);
    }
}

TEST_F(Sound, NotesAreInTuneOnTimeAndJoinWithoutAClick) {
    addSource("tune.sound", "marimba at=0.1 pitch=A3,C#4 length=0.6 every=0.6");
    const Samples sound = synthesise(settings.sources / "tune.sound");
    const auto pitchFrom = [&](double seconds) {
        int rises = 0;
        for (std::size_t i = sampleCount(seconds); i < sampleCount(seconds + 0.25); ++i)
            rises += sound.at(i) <= 0 && sound.at(i + 1) > 0;
        return rises * 4;
    };
    EXPECT_EQ(peak({sound.begin(), sound.begin() + sampleRate / 10}), 0);
    EXPECT_NEAR(pitchFrom(0.3), 220, 5);
    EXPECT_NEAR(pitchFrom(0.9), 277, 5);

    // A click is a kink in the wave, far sharper than the bends of a low note.
    Samples slope(sound.size());
    std::adjacent_difference(sound.begin(), sound.end(), slope.begin());
    std::adjacent_difference(slope.begin(), slope.end(), slope.begin());
    EXPECT_LT(peak(slope), 0.02 * peak(sound));
}

} // namespace
} // namespace assetbuilder
