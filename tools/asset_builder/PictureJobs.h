// The jobs that make the atlases of every resolution, and the table backgrounds.
#pragma once

#include "Job.h"
#include "PictureLibrary.h"

namespace assetbuilder {

/// The library must outlive the jobs.
Jobs pictureJobs(const PictureLibrary& library);

} // namespace assetbuilder
