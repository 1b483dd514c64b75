// Mono sound in memory, and the filter and the noise that the synthesiser shapes it from.
#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <random>
#include <vector>

namespace assetbuilder {

inline constexpr int sampleRate = 44100;

/// Full scale is 1.
using Samples = std::vector<double>;

inline std::size_t sampleCount(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

inline double secondsAt(std::size_t sample) {
    return static_cast<double>(sample) / sampleRate;
}

inline double fromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

/// From 0 to 1 along half a cosine wave, as its argument goes from 0 to 1: a ramp that cannot click.
inline double easedRamp(double share) {
    return share >= 1 ? 1 : 0.5 - 0.5 * std::cos(std::numbers::pi * share);
}

/// White noise from -1 to 1, the same on every run and every machine.
class Noise {
public:
    double next() { return 2 * static_cast<double>(generator_()) / std::mt19937::max() - 1; }

private:
    std::mt19937 generator_;
};

/// A two-pole state-variable filter, whose frequency may change from one sample to the next.
class Filter {
public:
    struct Output {
        double low;
        double band;
        double high;
    };

    Output process(double input, double hertz) {
        constexpr double damping = std::numbers::sqrt2;
        const double gain = std::tan(std::numbers::pi * hertz / sampleRate);
        const double high = (input - (damping + gain) * bandState_ - lowState_) / (1 + gain * (damping + gain));
        const double band = gain * high + bandState_;
        const double low = gain * band + lowState_;
        bandState_ = band + gain * high;
        lowState_ = low + gain * band;
        return {low, band * damping, high};
    }

private:
    double bandState_ = 0;
    double lowState_ = 0;
};

} // namespace assetbuilder
