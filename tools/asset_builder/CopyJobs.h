// The jobs for what the game reads as it is: shaders, configuration, and the outline fonts with their licence.
#pragma once

#include "Job.h"

namespace assetbuilder {

Jobs copyJobs(const std::filesystem::path& sources, const std::filesystem::path& typefaceFolder);

} // namespace assetbuilder
