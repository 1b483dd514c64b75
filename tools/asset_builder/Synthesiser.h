// Plays a ".sound" recipe, whose steps assets/README.md describes.
#pragma once

#include "Audio.h"
#include "Files.h"

namespace assetbuilder {

/// The finished sound. A recipe that is silent, or would clip, is an error.
Samples synthesise(const fs::path& recipe);

} // namespace assetbuilder
