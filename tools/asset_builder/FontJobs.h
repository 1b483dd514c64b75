// The jobs that make the bitmap fonts of every resolution.
#pragma once

#include "Job.h"

namespace assetbuilder {

Jobs fontJobs(const std::filesystem::path& recipeFolder, const std::filesystem::path& typefaceFolder);

} // namespace assetbuilder
