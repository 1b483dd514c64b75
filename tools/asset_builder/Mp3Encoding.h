// Turns samples into the bytes of a mono MP3 file, with LAME.
#pragma once

#include "Audio.h"

#include <string>

namespace assetbuilder {

std::string encodeMp3(const Samples& samples);

} // namespace assetbuilder
