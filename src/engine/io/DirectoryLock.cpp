/*
 * Claims a data directory for one running copy with a `flock` on a file inside it. The constructor
 * takes the lock; `keep` then compares the open file with what the path now names, and takes the
 * directory anew if they differ. Once `held_` is false, every later ask is refused, whereas a
 * directory that merely cannot be reached leaves it true, so the next ask tries again.
 */
#include "engine/io/DirectoryLock.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <utility>

namespace engine {
namespace {

/// Whether no other copy holds the file's lock. Where the file system keeps no locks, each copy takes its chance.
bool lockAlone(int file) {
    return ::flock(file, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

bool isSameFile(int file, const std::string& path) {
    // Device and inode together tell a lock file from another made later at the same path. A path
    // that names nothing counts as different.
    struct stat held {};
    struct stat there {};
    return ::fstat(file, &held) == 0 && ::stat(path.c_str(), &there) == 0 && held.st_dev == there.st_dev &&
           held.st_ino == there.st_ino;
}

} // namespace

DirectoryLock::DirectoryLock(std::string directory)
    : directory_(std::move(directory)), path_(std::filesystem::path(directory_) / "lock") {
    const Taking taking = take(LockFile::MayBeLeft);
    if (taking.byAnother)
        logProblem("another running copy is using the data directory %s", directory_.c_str());
    else if (taking.file < 0)
        logProblem("%s", taking.problem.c_str());
    file_ = taking.file;
    held_ = file_ >= 0;
}

DirectoryLock::~DirectoryLock() {
    // Closing lifts the lock but leaves the file, which the next start may take over.
    if (file_ >= 0)
        ::close(file_);
}

DirectoryLock::Keeping DirectoryLock::keep() {
    const std::scoped_lock lock(mutex_);
    if (!held_)
        return Keeping::Refused;
    if (isSameFile(file_, path_)) {
        outOfReach_ = false;
        return Keeping::Held;
    }
    const Taking taking = take(LockFile::MadeNow);
    if (taking.byAnother) {
        logProblem("another copy has taken the data directory %s since: nothing more is saved there",
                   directory_.c_str());
        held_ = false;
        return Keeping::Refused;
    }
    if (taking.file < 0) {
        // The writer asks before every try, and says itself when the saves go on again.
        if (!std::exchange(outOfReach_, true))
            logProblem("%s", taking.problem.c_str());
        return Keeping::Refused;
    }
    // The old file stays open until the new lock is had: if the original directory comes back
    // before then, it still counts as held.
    outOfReach_ = false;
    logInfo("the data directory %s had gone or was replaced: it is locked again", directory_.c_str());
    ::close(file_);
    file_ = taking.file;
    return Keeping::TakenAgain;
}

DirectoryLock::Taking DirectoryLock::take(LockFile lockFile) const {
    std::error_code error;
    std::filesystem::create_directories(directory_, error);
    if (error)
        return {.problem = "cannot make the data directory " + directory_ + ": " + error.message()};
    // Made in one step with the check that none is there, so that a copy that starts meanwhile cannot slip between.
    const int exclusive = lockFile == LockFile::MadeNow ? O_EXCL : 0;
    // Without `O_CLOEXEC` a program started from this one would inherit the descriptor and could
    // keep the lock after this process ends.
    const int file = ::open(path_.c_str(), O_RDWR | O_CREAT | exclusive | O_CLOEXEC, 0600);
    if (file < 0 && errno == EEXIST)
        return {.byAnother = true};
    if (file < 0)
        return {.problem = "cannot open the lock file " + path_ + ": " + std::generic_category().message(errno)};
    // An existing lock file can open even where the directory takes no new files, so that is asked
    // separately.
    if (::access(directory_.c_str(), W_OK) != 0) {
        // The message is built before `close`, which may change `errno`.
        Taking refused{.problem = "cannot write to the data directory " + directory_ + ": " +
                                  std::generic_category().message(errno)};
        ::close(file);
        return refused;
    }
    if (!lockAlone(file)) {
        ::close(file);
        return {.byAnother = true};
    }
    return {.file = file};
}

} // namespace engine
