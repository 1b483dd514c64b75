/*
 * Plays the steps of a recipe in order, adding their voices to one growing track, then masters the
 * whole track and checks its peak. A step becomes a list of strokes, each with its own time, gain
 * and detuning, and each stroke is synthesised and mixed in at its time. Mix settings are kept
 * aside until the end, so a mix line affects voices before and after it alike. The steps share one
 * noise source, so what one step draws comes before what the next one gets.
 */
#include "Synthesiser.h"

#include "BuildError.h"
#include "Instruments.h"
#include "Mastering.h"
#include "Recipe.h"
#include "Text.h"

namespace assetbuilder {
namespace {

constexpr double shortest = 0.005; // seconds
// Bounds a voice's length, its start and the spacing of its strokes, not the length of the track.
constexpr double longest = 5;
constexpr double lowestHertz = 40;
constexpr double highestHertz = 10000;
/// In decibels. MP3 coding can overshoot, so some room is left below full scale.
constexpr double highestPeak = -2;

/// A note's name, such as "A4" or "G#3", in hertz.
std::optional<double> notePitch(std::string_view name) {
    // A letter's position is its semitone above C: D is at 2, F at 5, B at 11. The blanks stand
    // for the sharps.
    constexpr std::string_view semitones = "C D EF G A B";
    constexpr int concertA = 4 * 12 + 9;
    // The name must not be empty. Nor may it start with a blank, which would be found here; split
    // yields neither kind.
    const auto letter = semitones.find(name.front());
    const bool sharp = name.substr(1).starts_with('#');
    const auto octave = parseNumber<int>(name.substr(sharp ? 2 : 1));
    if (letter == semitones.npos || !octave)
        return std::nullopt;
    // G#3 is 3 * 12 + 7 + 1 = 44, which is 13 semitones below A4 at 57, so it gives 440 *
    // 2^(-13/12), about 207.7 Hz.
    return 440 * std::exp2((*octave * 12.0 + static_cast<int>(letter) + (sharp ? 1 : 0) - concertA) / 12);
}

std::vector<double> pitches(const RecipeStep& step) {
    std::vector<double> result;
    for (const std::string& word : split(step.text("pitch"), ",")) {
        // A word that is neither a note nor a number becomes 0, which the range check refuses.
        const double hertz = notePitch(word).value_or(parseNumber<double>(word).value_or(0));
        // Written as a negation so that NaN fails too.
        if (!(hertz >= lowestHertz && hertz <= highestHertz))
            step.fail(word + " is not a pitch");
        result.push_back(hertz);
    }
    // Reached by "pitch=" or "pitch=,", which leave no pieces.
    if (result.empty())
        step.fail("pitch is empty");
    return result;
}

class Performance {
public:
    void play(const RecipeStep& step) {
        if (step.verb() == "mix")
            setMix(step);
        else if (step.verb() == "paper")
            playPaper(step);
        else if (const Instrument* instrument = findInstrument(step.verb()))
            playNotes(step, *instrument);
        else
            step.fail("unknown voice \"" + step.verb() + '"');
    }

    const Samples& track() const { return track_; }
    MixSettings mix() const { return mix_; }

private:
    struct Stroke {
        double time;
        double gain;
        double detune; ///< A factor on its frequencies.
    };

    void setMix(const RecipeStep& step) {
        step.allowOnly({"room", "trim"});
        // Replaces both settings: a second mix line that omits room sets it back to 0.
        mix_ = {.room = step.number("room", 0, 1, 0), .trim = step.number("trim", -6, 6, 0)};
    }

    void playPaper(const RecipeStep& step) {
        step.allowOnly({"at", "gain", "times", "every", "scatter", "length", "attack", "from", "to"});
        const double length = step.number("length", shortest, longest);
        // The range is never empty, since half of the shortest length is still 0.0025.
        const double attack = step.number("attack", 0.001, length / 2);
        const double from = step.number("from", lowestHertz, highestHertz);
        const double to = step.number("to", lowestHertz, highestHertz);
        for (const Stroke& stroke : strokes(step, 1))
            add(playRustle({length, attack, from * stroke.detune, to * stroke.detune}, noise_), stroke);
    }

    void playNotes(const RecipeStep& step, const Instrument& instrument) {
        step.allowOnly({"at", "gain", "times", "every", "scatter", "length", "pitch"});
        const double length = step.number("length", shortest, longest);
        const auto notes = pitches(step);
        std::size_t index = 0;
        // Notes are taken in turn: pitch=C5,E5 with times=2 gives four strokes, C5 E5 C5 E5. The
        // spacing applies between single notes, so without "every" they start together as a chord.
        for (const Stroke& stroke : strokes(step, notes.size()))
            add(playNote(instrument, notes[index++ % notes.size()] * stroke.detune, length), stroke);
    }

    std::vector<Stroke> strokes(const RecipeStep& step, std::size_t perRound) {
        const double start = step.number("at", 0, longest, 0);
        const double gain = step.number("gain", 0, 1, 1);
        const double every = step.number("every", 0, longest, 0);
        const double scatter = step.number("scatter", 0, 1, 0);
        // A fraction in times is dropped, so 2.7 plays two rounds.
        std::vector<Stroke> result(perRound * static_cast<std::size_t>(step.number("times", 1, 100, 1)));
        // Scatter can delay a stroke or make it quieter, but never earlier or louder than set.
        // Detuning goes both ways: with scatter 1, a noise value of 1 gives 2^(1/3), four
        // semitones up. Noise is drawn even when scatter is 0.
        for (std::size_t i = 0; i < result.size(); ++i)
            result[i] = {.time = start + every * (static_cast<double>(i) + scatter * std::abs(noise_.next())),
                         .gain = gain * (1 - scatter * std::abs(noise_.next())),
                         .detune = std::exp2(scatter * noise_.next() / 3)};
        return result;
    }

    void add(const Samples& voice, const Stroke& stroke) {
        const std::size_t start = sampleCount(stroke.time);
        // The track grows when a voice ends beyond it and never shrinks, so steps may start in any
        // order. Overlapping voices add up.
        track_.resize(std::max(track_.size(), start + voice.size()));
        for (std::size_t i = 0; i < voice.size(); ++i)
            track_[start + i] += stroke.gain * voice[i];
    }

    Samples track_;
    MixSettings mix_;
    Noise noise_;
};

} // namespace

Samples synthesise(const fs::path& recipe) {
    Performance performance;
    for (const RecipeStep& step : readRecipe(recipe))
        performance.play(step);
    if (peak(performance.track()) == 0)
        throw BuildError(recipe, "is silent");
    Samples sound = mastered(performance.track(), performance.mix());
    // Measured after mastering, since that changes the levels.
    if (peak(sound) > fromDecibels(highestPeak))
        throw BuildError(recipe, "would clip at the common loudness; soften its attack or lower its trim");
    return sound;
}

} // namespace assetbuilder
