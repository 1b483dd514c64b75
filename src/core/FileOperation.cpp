#include "core/FileOperation.h"

#include "core/rwfile.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/io/FileWriter.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <set>
#include <system_error>

namespace solitaire::FileOperation {
namespace {

constexpr std::string_view unreadableEnding = ".unreadable";

/// Files that could be neither read nor set aside, or whose read failed. Writing over one would lose it for good, so
/// the game leaves them be for the rest of the run.
struct KeptFiles {
    std::set<std::string, std::less<>> names;
};

KeptFiles& keptFiles() {
    return singleton<KeptFiles>();
}

/// The backslash is no separator: it ends up as the first character of the file's name. Stored saves rely on it.
std::string pathOf(std::string_view name) {
    return files().writablePath() + '\\' + std::string(name);
}

std::string unscrambled(std::string_view text, bool scrambled) {
    return scrambled ? rwfile::encryptDecrypt(text) : std::string(text);
}

bool isDamage(const StoredFile& file) {
    using enum StoredFile::Source;
    return file.source == Unreadable || (file.source == Disk && !file.text.empty() && file.text != nothingStored);
}

/// How a set-aside went, and why it did not.
struct SetAside {
    enum class Outcome {
        Moved,
        Overtaken, ///< The game writes the file anew, so that what was judged is gone, or soon will be.
        Failed,
    };
    Outcome outcome;
    std::string problem;
};

/// The name of the copy with that number, counting from 1.
std::string copyPath(const std::string& path, int number) {
    const std::string counted = number == 1 ? "" : "." + std::to_string(number);
    return path + counted + std::string(unreadableEnding);
}

/// Renames the file to the first name of a copy that is free; false with errno set if it cannot.
bool renameToFreeCopy(const std::string& path, std::string& copy) {
    for (int number = 1;; ++number) {
        copy = copyPath(path, number);
        if (renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, copy.c_str(), RENAME_NOREPLACE) == 0)
            return true;
        if (errno != EEXIST)
            return false;
    }
}

SetAside moveAside(const std::string& path, const StoredFile& file, std::string& copy) {
    using enum SetAside::Outcome;
    if (!file.identity)
        return {Failed, "it cannot even be looked at"};
    // Only while no write of the file waits: until then the disk does not hold what will be there.
    SetAside done{Overtaken, "a newer text of it waits to be written"};
    fileWriter().ifAtRest(path, [&] {
        if (fileIdentity(path) != file.identity)
            done = {Overtaken, "it has been replaced since it was read"};
        else if (!renameToFreeCopy(path, copy))
            done = {Failed, std::generic_category().message(errno)};
        else
            done = {Moved, ""};
    });
    return done;
}

/// For a file that is there but whose read failed: the game goes on without it and leaves it be until it ends.
void keepUnread(std::string_view name, const std::string& problem) {
    const std::string shortName(name);
    if (keptFiles().names.insert(shortName).second)
        logProblem("%s cannot be read now (%s); the game goes on without it, and writes nothing over it until it ends",
                   shortName.c_str(), problem.c_str());
}

} // namespace

std::string readFromFile(std::string_view name, bool scrambled) {
    return scrambled ? rwfile::readFileEncrypt(pathOf(name)) : rwfile::readFile(pathOf(name));
}

void writeToFile(std::string_view name, std::string_view text, bool scrambled) {
    if (keptFiles().names.contains(name))
        return;
    if (scrambled)
        rwfile::writeFileEncrypt(pathOf(name), text);
    else
        rwfile::writeFile(pathOf(name), text);
}

std::string readBundledFile(std::string_view name) {
    return files().readAsset(name).value_or("");
}

StoredFile readStored(std::string_view name, bool scrambled) {
    using enum StoredFile::Source;
    const std::string path = pathOf(name);
    DiskRead disk;
    if (!fileWriter().ifAtRest(path, [&] { disk = readFromDisk(path); }))
        return {.source = Waiting, .text = unscrambled(fileWriter().read(path).value_or(""), scrambled)};
    if (disk.content)
        return {.source = Disk, .text = unscrambled(*disk.content, scrambled), .identity = disk.identity};
    if (disk.isMissing())
        return {};
    if (disk.obstacle == DiskRead::Obstacle::Failure) {
        keepUnread(name, disk.problem);
        return {.source = Failed, .problem = std::move(disk.problem), .identity = disk.identity};
    }
    return {.source = Unreadable, .problem = std::move(disk.problem), .identity = disk.identity};
}

void setAside(std::string_view name, const StoredFile& file) {
    if (!isDamage(file))
        return;
    const std::string path = pathOf(name);
    std::string copy;
    const std::string shortName(name);
    const std::string why = file.problem.empty() ? "" : " (" + file.problem + ")";
    const auto [outcome, problem] = moveAside(path, file, copy);
    switch (outcome) {
    case SetAside::Outcome::Moved:
        keptFiles().names.erase(shortName);
        logProblem("%s cannot be read%s; it is kept as %s, and the game goes on without it", shortName.c_str(),
                   why.c_str(), copy.c_str());
        break;
    case SetAside::Outcome::Overtaken:
        logProblem("%s cannot be read%s, nor set aside: %s", shortName.c_str(), why.c_str(), problem.c_str());
        break;
    case SetAside::Outcome::Failed:
        if (keptFiles().names.insert(shortName).second)
            logProblem("%s cannot be read%s, nor set aside: %s; the game goes on without it, and writes nothing over "
                       "it until it ends",
                       shortName.c_str(), why.c_str(), problem.c_str());
        break;
    }
}

std::string getFilePath() {
    return "/data/data/org.vellum.application/tmpfile";
}

} // namespace solitaire::FileOperation
