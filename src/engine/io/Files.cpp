#include "engine/io/Files.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <set>
#include <system_error>

namespace engine {
namespace {

class OpenFile {
public:
    OpenFile(const std::string& path, int flags) : descriptor_(open(path.c_str(), flags | O_CLOEXEC, ownerOnly)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (isOpen())
            close(descriptor_);
    }

    bool isOpen() const { return descriptor_ >= 0; }
    bool sync() { return fsync(descriptor_) == 0; }

    /// From here on, reads wait for the disk.
    bool blocking() {
        const int flags = fcntl(descriptor_, F_GETFL);
        return flags >= 0 && fcntl(descriptor_, F_SETFL, flags & ~O_NONBLOCK) == 0;
    }

    std::optional<struct stat> status() const {
        struct stat status {};
        if (fstat(descriptor_, &status) != 0)
            return std::nullopt;
        return status;
    }

    std::optional<std::string> readAll() {
        std::string content;
        std::array<char, 64 * 1024> block;
        while (const ssize_t count = read(descriptor_, block.data(), block.size())) {
            if (count > 0)
                content.append(block.data(), count);
            else if (errno != EINTR)
                return std::nullopt;
        }
        return content;
    }

    bool writeAll(std::string_view content) {
        while (!content.empty()) {
            if (const ssize_t count = write(descriptor_, content.data(), content.size()); count >= 0)
                content.remove_prefix(count);
            else if (errno != EINTR)
                return false;
        }
        return true;
    }

private:
    static constexpr mode_t ownerOnly = S_IRUSR | S_IWUSR;

    int descriptor_;
};

std::string lastError() {
    return std::generic_category().message(errno);
}

std::string withTrailingSlash(std::string directory) {
    if (!directory.empty() && !directory.ends_with('/'))
        directory += '/';
    return directory;
}

FileIdentity identityOf(const struct stat& status) {
    constexpr std::int64_t nanosecondsPerSecond = 1'000'000'000;
    return {.device = status.st_dev,
            .inode = status.st_ino,
            .size = status.st_size,
            .changedNanoseconds = status.st_ctim.tv_sec * nanosecondsPerSecond + status.st_ctim.tv_nsec};
}

/// What stands where a regular file should, in words for the log.
std::string whatIsThere(mode_t mode) {
    if (S_ISDIR(mode))
        return "a directory is in its place";
    if (S_ISFIFO(mode))
        return "a pipe is in its place";
    return "it is not a regular file";
}

/// Whether a failed open shows that the name holds what this user can never read as a file, rather than that the
/// system could not read it just then.
bool showsUnreadable(int error) {
    return error == EACCES || error == EPERM || error == ELOOP || error == ENXIO;
}

bool isRegularFile(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

constexpr const char* draftEnding = ".tmp";

/// A draft's name is fixed, so that crashes leave no growing litter. Writers of one file therefore take turns, while
/// a file need not wait for the sync of another.
class Turn {
public:
    explicit Turn(std::string draftPath) : draftPath_(std::move(draftPath)) {
        std::unique_lock lock(drafts().mutex);
        drafts().released.wait(lock, [this] { return !drafts().inUse.contains(draftPath_); });
        drafts().inUse.insert(draftPath_);
    }
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;
    ~Turn() {
        {
            const std::scoped_lock lock(drafts().mutex);
            drafts().inUse.erase(draftPath_);
        }
        drafts().released.notify_all();
    }

private:
    struct Drafts {
        std::mutex mutex;
        std::condition_variable released;
        std::set<std::string> inUse;
    };

    static Drafts& drafts() {
        static Drafts drafts;
        return drafts;
    }

    std::string draftPath_;
};

/// A rename survives a power cut only once the directory itself is on disk.
void syncDirectoryOf(const std::string& path) {
    OpenFile directory(std::filesystem::path(path).replace_filename("."), O_RDONLY | O_DIRECTORY);
    if (directory.isOpen())
        directory.sync();
}

/// The name of the copy with that number, counting from 1.
std::string copyPath(const std::string& path, int number) {
    const std::string counted = number == 1 ? "" : "." + std::to_string(number);
    return path + counted + ".unreadable";
}

/// Moves what stands under the name, which is of the kind `mode` says, to a copy of its own, logs it, and says whether
/// it could.
bool setAsideWhatIsInTheWay(const std::string& path, mode_t mode) {
    const auto copy = moveToFreeCopy(path);
    if (copy)
        logProblem("%s was in the way (%s); it is kept as %s", path.c_str(), whatIsThere(mode).c_str(), copy->c_str());
    else
        logProblem("%s is in the way (%s), and cannot be moved: %s", path.c_str(), whatIsThere(mode).c_str(),
                   lastError().c_str());
    return copy.has_value();
}

/// Sets aside what stands under the name and can never be replaced by a file, and says whether it did. A link, a pipe
/// or a socket is replaced by a rename, so only a directory is in the way.
bool clearTheWay(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && setAsideWhatIsInTheWay(path, status.st_mode);
}

/// Whether a failed step shows that the name itself refuses the file, where the disk would take another: the draft
/// cannot be made because something that is no file holds its name, or the rename cannot replace what is there.
/// Permission denied is the directory's answer, never the name's: a directory that takes no changes for a while, as
/// when its modes change during a run, may take them again.
bool blocksThisName(int error, bool renaming) {
    switch (error) {
    case EEXIST:
    case EISDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case ETXTBSY: return true;
    // The draft was made beside the file, so the directory takes new files: it is the file itself that may not go, as
    // an immutable file or another user's in a sticky directory may not.
    case ENOTEMPTY:
    case EBUSY:
    case EPERM: return renaming;
    default: return false;
    }
}

Replaced failure(bool renaming) {
    using enum Replaced::Outcome;
    return {.outcome = blocksThisName(errno, renaming) ? Blocked : Refused, .problem = lastError()};
}

Replaced writeThenRename(const std::string& draftPath, const std::string& path, std::string_view content,
                         Durability durability) {
    const bool lasting = durability == Durability::Lasting;
    // A draft that a refused write left behind stays while the directory takes no changes, and would then stand in
    // the way of the next as if it were something else in the draft's place.
    if (unlink(draftPath.c_str()) != 0 && (errno == EACCES || errno == EROFS))
        return failure(false);
    OpenFile draft(draftPath, O_WRONLY | O_CREAT | O_EXCL);
    if (!draft.isOpen())
        return failure(false);
    // Says why before the draft goes, which may change errno.
    const auto withoutTheDraft = [&](bool renaming) {
        Replaced refused = failure(renaming);
        unlink(draftPath.c_str());
        return refused;
    };
    if (!draft.writeAll(content) || (lasting && !draft.sync()))
        return withoutTheDraft(false);
    if (rename(draftPath.c_str(), path.c_str()) != 0)
        return withoutTheDraft(true);
    if (lasting)
        syncDirectoryOf(path);
    return {};
}

/// For a file system that knows no second names: a copy of the bytes, made only where nothing has the name.
bool copyBytes(const std::string& path, const std::string& copy) {
    const auto content = readWholeFile(path);
    if (!content)
        return false;
    OpenFile file(copy, O_WRONLY | O_CREAT | O_EXCL);
    if (!file.isOpen())
        return false;
    if (file.writeAll(*content) && file.sync())
        return true;
    const int error = errno;
    unlink(copy.c_str());
    errno = error;
    return false;
}

} // namespace

DiskRead readFromDisk(const std::string& path) {
    using enum DiskRead::Obstacle;
    // Without O_NONBLOCK a pipe in the file's place would hang the game, and without O_NOCTTY a terminal there could
    // become the game's own.
    OpenFile file(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (!file.isOpen()) {
        if (errno == ENOENT)
            return {};
        const DiskRead::Obstacle obstacle = showsUnreadable(errno) ? Unreadable : Failure;
        std::string problem = lastError();
        return {.obstacle = obstacle, .problem = std::move(problem), .identity = fileIdentity(path)};
    }
    const auto status = file.status();
    if (!status)
        return {.obstacle = Failure, .problem = lastError()};
    const FileIdentity identity = identityOf(*status);
    if (!S_ISREG(status->st_mode))
        return {.obstacle = Unreadable, .problem = whatIsThere(status->st_mode), .identity = identity};
    // A regular file is read to its end: on some file systems a read that may not wait gives up part way.
    auto content = file.blocking() ? file.readAll() : std::nullopt;
    if (!content)
        return {.obstacle = Failure, .problem = lastError(), .identity = identity};
    return {.content = std::move(content), .identity = identity};
}

std::optional<std::string> readWholeFile(const std::string& path) {
    return readFromDisk(path).content;
}

std::optional<FileIdentity> fileIdentity(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 && lstat(path.c_str(), &status) != 0)
        return std::nullopt;
    return identityOf(status);
}

std::optional<std::string> moveToFreeCopy(const std::string& path) {
    for (int number = 1;; ++number) {
        std::string copy = copyPath(path, number);
        if (renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, copy.c_str(), RENAME_NOREPLACE) == 0)
            return copy;
        // Some file systems, such as some on the network, cannot rename without replacing: a second name for the
        // file, and then the first one taken away, never replace anything either. A directory has no second name.
        if ((errno == EINVAL || errno == ENOSYS) && link(path.c_str(), copy.c_str()) == 0) {
            if (unlink(path.c_str()) == 0)
                return copy;
            const int error = errno;
            unlink(copy.c_str());
            errno = error;
            return std::nullopt;
        }
        if (errno != EEXIST)
            return std::nullopt;
    }
}

std::optional<KeptCopy> keepFreeCopy(const std::string& path) {
    const auto original = fileIdentity(path);
    for (int number = 1;; ++number) {
        std::string copy = copyPath(path, number);
        if (link(path.c_str(), copy.c_str()) == 0)
            return KeptCopy{std::move(copy)};
        const bool noSecondNames = errno == EPERM || errno == EOPNOTSUPP || errno == ENOSYS || errno == EMLINK;
        if (noSecondNames && copyBytes(path, copy))
            return KeptCopy{std::move(copy)};
        if (errno != EEXIST)
            return std::nullopt;
        const auto there = fileIdentity(copy);
        if (original && there && there->device == original->device && there->inode == original->inode)
            return KeptCopy{.path = std::move(copy), .earlier = true};
    }
}

Replaced replaceFile(const std::string& path, std::string_view content, Durability durability) {
    const std::string draftPath = path + draftEnding;
    const Turn turn(draftPath);
    Replaced replaced = writeThenRename(draftPath, path, content, durability);
    // A directory in the draft's place, in the file's, or in both: each try sets one aside, and once all are out of
    // the way, the write may pass.
    for (int places = 2; places > 0 && replaced.outcome == Replaced::Outcome::Blocked; --places) {
        if (!clearTheWay(draftPath) && !clearTheWay(path))
            break;
        replaced = writeThenRename(draftPath, path, content, durability);
    }
    return replaced;
}

void removeFile(const std::string& path) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT)
        logProblem("cannot remove %s: %s", path.c_str(), lastError().c_str());
}

void clearDrafts(const std::string& directory) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(directory, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string& path = entry->path().native();
        struct stat status {};
        if (!path.ends_with(draftEnding) || lstat(path.c_str(), &status) != 0)
            continue;
        // A draft is a regular file of the game's own. Anything else is somebody's, and is kept.
        if (S_ISREG(status.st_mode))
            removeFile(path);
        else
            setAsideWhatIsInTheWay(path, status.st_mode);
    }
}

bool draftIsBlocked(const std::string& path) {
    struct stat status {};
    return lstat((path + draftEnding).c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

Files::Files(std::string assetDirectory, std::string dataDirectory)
    : assetDirectory_(withTrailingSlash(std::move(assetDirectory))),
      dataDirectory_(withTrailingSlash(std::move(dataDirectory))) {
    setSearchPaths({});
}

void Files::setSearchPaths(std::vector<std::string> paths) {
    paths.emplace_back();
    for (std::string& path : paths)
        path = withTrailingSlash(path.insert(0, assetDirectory_));
    searchPaths_ = std::move(paths);
}

std::optional<std::string> Files::find(std::string_view name) const {
    for (const std::string& directory : searchPaths_) {
        std::string path = std::filesystem::path(directory) / name;
        if (isRegularFile(path))
            return path;
    }
    return std::nullopt;
}

std::optional<std::string> Files::readAsset(std::string_view name) const {
    const auto path = find(name);
    auto content = path ? readWholeFile(*path) : std::nullopt;
    if (!content)
        logMissing("file", name);
    return content;
}

} // namespace engine
