// The whole build: brings an output folder up to date with the asset sources.
#pragma once

#include "Files.h"
#include "Fingerprint.h"

namespace assetbuilder {

struct BuildSettings {
    fs::path sources;
    fs::path typefaces; ///< The folder with the fetched .ttf files.
    fs::path output;    ///< Belongs to the builder, which deletes from it whatever it did not make.
    Fingerprint tool;   ///< Identifies the builder itself: another builder makes everything anew.
};

/// Returns the files it wrote, sorted and relative to the output folder.
/// Throws a BuildError if a source is broken; what was finished by then need not be made again.
std::vector<fs::path> buildAssets(const BuildSettings& settings);

} // namespace assetbuilder
