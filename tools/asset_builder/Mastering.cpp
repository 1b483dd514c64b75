#include "Mastering.h"

#include <algorithm>
#include <array>

namespace assetbuilder {
namespace {

constexpr double commonLoudness = -21; // dB of full scale
constexpr double roomTail = 0.8;       // seconds

/// Echoes that grow duller as they die away.
void addEchoes(const Samples& dry, std::size_t delay, Samples& wet) {
    constexpr double feedback = 0.74;
    constexpr double cutoff = 4500;
    Samples line(dry.size());
    Filter walls;
    for (std::size_t i = delay; i < dry.size(); ++i) {
        line[i] = dry[i - delay] + feedback * walls.process(line[i - delay], cutoff).low;
        wet[i] += line[i];
    }
}

/// An all-pass filter, which smears separate echoes into a wash.
void diffuse(Samples& samples, std::size_t delay) {
    constexpr double gain = 0.6;
    const Samples input = samples;
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = -gain * input[i] + (i < delay ? 0 : input[i - delay] + gain * samples[i - delay]);
}

void addRoom(Samples& samples, double amount) {
    // In samples; primes, so that the echoes do not line up.
    constexpr std::array<std::size_t, 6> echoDelays{1031, 1187, 1327, 1481, 1667, 1831};
    constexpr std::array<std::size_t, 3> diffusionDelays{431, 223, 79};
    samples.resize(samples.size() + sampleCount(roomTail));
    Samples wet(samples.size());
    for (const std::size_t delay : echoDelays)
        addEchoes(samples, delay, wet);
    for (const std::size_t delay : diffusionDelays)
        diffuse(wet, delay);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] += amount * wet[i] / echoDelays.size();
}

void removeRumble(Samples& samples) {
    constexpr double cutoff = 60;
    Filter filter;
    for (double& sample : samples)
        sample = filter.process(sample, cutoff).high;
}

void endInSilence(Samples& samples) {
    constexpr double inaudible = -54; // dB below the peak
    constexpr double fadeLength = 0.015;
    const double threshold = peak(samples) * fromDecibels(inaudible);
    while (std::abs(samples.back()) < threshold)
        samples.pop_back();
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] *= easedRamp(secondsAt(samples.size() - 1 - i) / fadeLength);
    // Some decoders drop a file's last frame, which must not take the end of the sound with it.
    constexpr double padding = 0.06;
    samples.resize(samples.size() + sampleCount(padding));
}

/// The level of the loudest tenth of a second, weighted as the ear is: bass counts for less and treble for more.
double loudness(const Samples& samples) {
    const std::size_t window = sampleCount(0.1);
    Filter bass;
    Filter treble;
    Samples energies;
    double sum = 0;
    double loudest = 0;
    for (const double sample : samples) {
        const double withoutBass = bass.process(sample, 150).high;
        const double weighted = withoutBass + 0.6 * treble.process(withoutBass, 1500).high;
        sum += energies.emplace_back(weighted * weighted);
        if (energies.size() > window)
            sum -= energies[energies.size() - 1 - window];
        loudest = std::max(loudest, sum);
    }
    return std::sqrt(loudest / static_cast<double>(window));
}

} // namespace

Samples mastered(Samples samples, MixSettings settings) {
    addRoom(samples, settings.room);
    removeRumble(samples);
    endInSilence(samples);
    const double gain = fromDecibels(commonLoudness + settings.trim) / loudness(samples);
    for (double& sample : samples)
        sample *= gain;
    return samples;
}

double peak(const Samples& samples) {
    double highest = 0;
    for (const double sample : samples)
        highest = std::max(highest, std::abs(sample));
    return highest;
}

} // namespace assetbuilder
