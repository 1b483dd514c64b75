// Stopwatch and memory gauge, shared by the bare window and the game so that both are measured alike.
#pragma once

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

namespace measure {

template <class Work>
double milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

struct Spread {
    double median;
    double worst;
};

/// The middle one and the largest of as many samples.
template <class Sample>
Spread spread(int count, Sample sample) {
    std::vector<double> samples(count);
    std::ranges::generate(samples, sample);
    std::ranges::sort(samples);
    return {samples[samples.size() / 2], samples.back()};
}

template <class Sample>
double median(int count, Sample sample) {
    return spread(count, sample).median;
}

inline double statusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field))
            return std::stod(line.substr(field.size())) / 1024;
    return 0;
}

inline double residentMegabytes() {
    return statusMegabytes("VmRSS:");
}

inline double peakMegabytes() {
    return statusMegabytes("VmHWM:");
}

/// What the allocator has handed out and not been given back, whatever it keeps of the rest.
inline double inUseMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

} // namespace measure
