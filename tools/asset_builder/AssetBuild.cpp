/*
 * Skips the build entirely when the fingerprint of all inputs matches the last run. Otherwise the
 * sources become jobs, each with a fingerprint of its own, and a runner works through them in
 * parallel. A job whose fingerprint matches the previous ledger keeps its files; the others make
 * theirs anew. Every job enters its files in a new ledger, which decides at the end what is stale.
 */
#include "AssetBuild.h"

#include "BuildError.h"
#include "CopyJobs.h"
#include "FontJobs.h"
#include "Ledger.h"
#include "Parallel.h"
#include "PictureJobs.h"
#include "SoundJobs.h"

#include <algorithm>

namespace assetbuilder {
namespace {

/// The ledger's entry for the build as a whole, which lets a run without changes end before it parses anything.
constexpr auto wholeBuild = "*";

// Starts from the tool's fingerprint, so another builder never matches an old ledger. Relative
// paths are mixed in beside the contents: renaming a file counts as a change, moving the whole
// source folder does not.
Fingerprint allInputs(const BuildSettings& settings) {
    Fingerprint inputs = settings.tool;
    for (const fs::path& folder : {settings.sources, settings.typefaces})
        for (const fs::path& file : listFiles(folder))
            inputs.add(file.lexically_relative(folder).string()).add(readFile(file));
    return inputs;
}

/// Stale files are deleted from the output folder, so it must not be one that holds somebody's work.
void claimOutputFolder(const fs::path& output) {
    const fs::path marker = output / ".generated";
    if (fs::exists(marker))
        return;
    // The marker's own name starts with a dot, so listFiles would not report it here.
    if (!listFiles(output).empty())
        throw BuildError(output, "holds files that the asset builder did not make");
    writeFile(marker, "The asset builder deletes from this folder whatever it did not make.\n");
}

Jobs allJobs(const BuildSettings& settings, const PictureLibrary& library) {
    Jobs jobs;
    for (const Jobs& some : {pictureJobs(library), fontJobs(settings.sources / "fonts", settings.typefaces),
                             soundJobs(settings.sources / "sounds"), copyJobs(settings.sources, settings.typefaces)})
        jobs.insert(jobs.end(), some.begin(), some.end());
    return jobs;
}

/// Runs the jobs that are out of date, and enters all that are then current in a new ledger.
class JobRunner {
public:
    JobRunner(const BuildSettings& settings, const Ledger& previous)
        : settings_(settings), previous_(previous), ledger_(settings.output) {}

    std::vector<fs::path> run(const Jobs& jobs, Fingerprint inputs) {
        previous_.withdraw();
        try {
            parallelFor(jobs.size(), [&](std::size_t index) { update(jobs[index]); });
        } catch (...) {
            // Keeps the entries of the jobs that did finish. The entry for the whole build is left
            // out, so the next run cannot end early.
            ledger_.save();
            throw;
        }
        // Must wait until all jobs have succeeded: before that, the ledger lacks the files of
        // unfinished jobs.
        ledger_.removeStaleFiles();
        ledger_.record(wholeBuild, inputs, ledger_.allFiles());
        ledger_.save();
        // Threads append in the order they happen to finish, so only sorting gives a repeatable
        // result.
        std::ranges::sort(written_);
        return written_;
    }

private:
    void update(const Job& job) {
        const auto inputs = Fingerprint(settings_.tool).add(job.inputs);
        const bool isCurrent = previous_.isCurrent(job.name, inputs);
        const auto files = isCurrent ? previous_.files(job.name) : write(job.make());
        // Taken after the files are made and written, so that the slow work runs in parallel and
        // only the bookkeeping waits.
        const std::scoped_lock lock(mutex_);
        ledger_.record(job.name, inputs, files);
        if (!isCurrent)
            written_.insert(written_.end(), files.begin(), files.end());
    }

    std::vector<fs::path> write(const OutputFiles& files) const {
        std::vector<fs::path> paths;
        for (const auto& [path, bytes] : files) {
            writeFile(settings_.output / path, bytes);
            paths.push_back(path);
        }
        return paths;
    }

    // Both are references, so the settings and the previous ledger must outlive the runner.
    const BuildSettings& settings_;
    const Ledger& previous_;
    std::mutex mutex_; ///< Guards the two members below.
    Ledger ledger_;
    std::vector<fs::path> written_;
};

} // namespace

std::vector<fs::path> buildAssets(const BuildSettings& settings) {
    if (!fs::is_directory(settings.sources))
        throw BuildError(settings.sources, "is not a folder");
    claimOutputFolder(settings.output);
    const Ledger previous = Ledger::load(settings.output);
    const Fingerprint inputs = allInputs(settings);
    if (previous.isCurrent(wholeBuild, inputs))
        return {};
    const PictureLibrary library(settings.sources);
    return JobRunner(settings, previous).run(allJobs(settings, library), inputs);
}

} // namespace assetbuilder
