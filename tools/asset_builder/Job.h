// A unit of the build: a few output files that are made together, and what they depend on.
#pragma once

#include "Fingerprint.h"

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace assetbuilder {

struct OutputFile {
    std::filesystem::path path; ///< Relative to the output folder.
    std::string bytes;
};

using OutputFiles = std::vector<OutputFile>;

struct Job {
    std::string name; ///< Unique within a build: the path of the job's main output.
    Fingerprint inputs;
    std::function<OutputFiles()> make; ///< May run on any thread.
};

using Jobs = std::vector<Job>;

/// Atlases and bitmap fonts are made once for each of these.
struct Resolution {
    const char* folder;
    double pixelsPerPoint;
};

inline constexpr std::array resolutions{Resolution{"res/3x", 2.0}, Resolution{"res/2x", 1.5},
                                        Resolution{"res/1x", 1.0}};

} // namespace assetbuilder
