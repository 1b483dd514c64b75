#include "Instruments.h"

#include <algorithm>
#include <array>

namespace assetbuilder {
namespace {

/// Anything higher is only shrill on a phone's speaker.
constexpr double highestPartial = 11000;

/// Falls from 1 to exactly 0 as the share goes from 0 to 1, by about 40 dB before it is faded out.
double decay(double share) {
    constexpr double steepness = 5;
    constexpr double fadeShare = 0.2;
    return share >= 1 ? 0 : std::exp(-steepness * share) * easedRamp((1 - share) / fadeShare);
}

/// The uneven friction of paper's fibres: a level that wanders quickly around 1.
class Grain {
public:
    double next(Noise& noise) {
        constexpr double hertz = 350;
        constexpr double depth = 6;
        return std::exp(depth * filter_.process(noise.next(), hertz).low);
    }

private:
    Filter filter_;
};

} // namespace

const Instrument* findInstrument(std::string_view name) {
    static const std::array instruments{
        Instrument{"marimba", 0.003, {{1, 1, 1}, {2, 0.08, 0.5}, {3.98, 0.25, 0.25}, {9.2, 0.05, 0.08}}},
        Instrument{"bell", 0.002, {{1, 0.8, 1}, {1.003, 0.2, 1}, {2, 0.2, 0.6}, {2.76, 0.14, 0.35}, {5.4, 0.05, 0.15}}},
        Instrument{"harp",
                   0.004,
                   {{1, 1, 1}, {2, 0.5, 0.7}, {3, 0.28, 0.5}, {4, 0.12, 0.35}, {5, 0.07, 0.25}, {6, 0.04, 0.2}}},
        Instrument{"wood", 0.0015, {{1, 1, 1}, {1.83, 0.35, 0.55}, {2.71, 0.22, 0.35}, {4.1, 0.08, 0.2}}},
        Instrument{"felt", 0.003, {{1, 1, 1}, {1.47, 0.6, 0.7}, {2.09, 0.4, 0.5}, {2.9, 0.2, 0.35}}},
        Instrument{"chip", 0.0006, {{0.46, 0.4, 0.5}, {1, 1, 1}, {1.37, 0.7, 0.7}, {1.93, 0.5, 0.6}, {2.61, 0.3, 0.4}}},
    };
    const auto found = std::ranges::find(instruments, name, &Instrument::name);
    return found == instruments.end() ? nullptr : &*found;
}

Samples playNote(const Instrument& instrument, double hertz, double length) {
    Samples samples(sampleCount(length));
    for (const Partial& partial : instrument.partials) {
        const double frequency = hertz * partial.ratio;
        if (frequency > highestPartial)
            continue;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const double time = secondsAt(i);
            const double envelope = easedRamp(time / instrument.attack) * decay(time / (length * partial.sustain));
            samples[i] += partial.gain * envelope * std::sin(2 * std::numbers::pi * frequency * time);
        }
    }
    return samples;
}

Samples playRustle(const Rustle& rustle, Noise& noise) {
    // Makes up for what the filters take away, so that a gain means about the same as for a note.
    constexpr double makeUpGain = 3;
    constexpr double hissCutoff = 7500;
    Samples samples(sampleCount(rustle.length));
    Filter colour;
    Filter softener;
    Grain grain;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = secondsAt(i);
        const double hertz = rustle.fromHertz * std::pow(rustle.toHertz / rustle.fromHertz, time / rustle.length);
        const double envelope = time < rustle.attack ? easedRamp(time / rustle.attack)
                                                     : decay((time - rustle.attack) / (rustle.length - rustle.attack));
        const double level = grain.next(noise);
        const double friction = colour.process(std::tanh(noise.next() * level), hertz).band;
        samples[i] = makeUpGain * envelope * softener.process(friction, hissCutoff).low;
    }
    return samples;
}

} // namespace assetbuilder
