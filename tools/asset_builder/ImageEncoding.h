// Turns images into the bytes of PNG and JPEG files.
#pragma once

#include "Image.h"

#include <string>

namespace assetbuilder {

/// Lightly compressed and unfiltered: quick to write, and quick for the game to load.
std::string encodePng(const Image& image);

/// Baseline JPEG. Alpha is ignored.
std::string encodeJpeg(const Image& image);

} // namespace assetbuilder
