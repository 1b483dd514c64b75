// The jobs that synthesise the sound recipes and encode them as MP3.
#pragma once

#include "Job.h"

namespace assetbuilder {

Jobs soundJobs(const std::filesystem::path& recipeFolder);

} // namespace assetbuilder
