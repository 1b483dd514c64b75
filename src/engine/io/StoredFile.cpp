#include "engine/io/StoredFile.h"

#include "engine/base/Log.h"

#include <cerrno>
#include <system_error>

namespace engine {
namespace {

/// A read that failed may pass at once when tried again, as when the process was short of descriptors for a moment.
constexpr int readTries = 3;

bool isDamage(const StoredFile& file) {
    using enum StoredFile::Source;
    return file.source == Unreadable || (file.source == Disk && !file.text.empty());
}

/// How a set-aside went, and why it did not.
struct SetAside {
    enum class Outcome {
        Moved,
        Overtaken, ///< The game writes the file anew, so that what was judged is gone, or soon will be.
        Failed,
    };
    Outcome outcome;
    std::string detail;
};

SetAside moveAside(const std::string& path, const StoredFile& file, const FileWriter& writer) {
    using enum SetAside::Outcome;
    if (!file.identity)
        return {Failed, "it cannot even be looked at"};
    // Until a text of it lands, the disk does not hold what will be there. None can be handed over meanwhile: this is
    // the thread that saves the file.
    if (writer.pending(path))
        return {Overtaken, "a newer text of it waits to be written"};
    if (fileIdentity(path) != file.identity)
        return {Overtaken, "it has been replaced since it was read"};
    if (auto copy = moveToFreeCopy(path))
        return {Moved, std::move(*copy)};
    return {Failed, std::generic_category().message(errno)};
}

} // namespace

StoredFile readStored(const std::string& path, FileWriter& writer) {
    using enum StoredFile::Source;
    if (auto text = writer.pending(path))
        return {.source = Waiting, .text = std::move(*text)};
    DiskRead disk = readFromDisk(path);
    for (int tries = 1; tries < readTries && disk.obstacle == DiskRead::Obstacle::Failure; ++tries)
        disk = readFromDisk(path);
    if (disk.content)
        return {.source = Disk, .text = std::move(*disk.content), .identity = disk.identity};
    if (disk.isMissing())
        return {};
    if (disk.obstacle == DiskRead::Obstacle::Failure) {
        if (writer.leaveAlone(path))
            logProblem("%s cannot be read now (%s); the game goes on without it, and writes nothing over it until it "
                       "ends",
                       path.c_str(), disk.problem.c_str());
        return {.source = Failed, .problem = std::move(disk.problem), .identity = disk.identity};
    }
    return {.source = Unreadable, .problem = std::move(disk.problem), .identity = disk.identity};
}

void setAside(const std::string& path, const StoredFile& file, FileWriter& writer) {
    if (!isDamage(file))
        return;
    const std::string why = file.problem.empty() ? "" : " (" + file.problem + ")";
    const auto [outcome, detail] = moveAside(path, file, writer);
    switch (outcome) {
    case SetAside::Outcome::Moved:
        writer.takeBack(path);
        logProblem("%s cannot be read%s; it is kept as %s, and the game goes on without it", path.c_str(), why.c_str(),
                   detail.c_str());
        break;
    case SetAside::Outcome::Overtaken:
        logProblem("%s cannot be read%s, nor set aside: %s", path.c_str(), why.c_str(), detail.c_str());
        break;
    case SetAside::Outcome::Failed:
        if (writer.leaveAlone(path))
            logProblem("%s cannot be read%s, nor set aside: %s; the game goes on without it, and writes nothing over "
                       "it until it ends",
                       path.c_str(), why.c_str(), detail.c_str());
        break;
    }
}

void keepWhatASaveWouldLose(const std::string& path, const StoredFile& file, Json stored, std::string_view rewrite,
                            FileWriter& writer) {
    if (file.source != StoredFile::Source::Disk)
        return;
    const JsonDocument rewritten(rewrite);
    const auto member = stored.firstMemberChangedIn(rewritten.root());
    // What has been replaced since it was read is no longer what a save would lose.
    if (!member || fileIdentity(path) != file.identity)
        return;
    const auto copy = keepFreeCopy(path);
    // Said once for each file: a second load, or the next run, finds it kept already.
    if (copy && !copy->earlier)
        logProblem("%s holds \"%s\" in a form that the game does not write; it is kept as %s before anything is saved "
                   "over it",
                   path.c_str(), member->c_str(), copy->path.c_str());
    if (copy)
        return;
    const std::string why = std::generic_category().message(errno);
    if (writer.leaveAlone(path))
        logProblem("%s holds \"%s\" in a form that the game does not write, and cannot be kept aside: %s; the game "
                   "writes nothing over it until it ends",
                   path.c_str(), member->c_str(), why.c_str());
}

} // namespace engine
