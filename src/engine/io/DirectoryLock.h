// Keeps a second copy of the program from writing over the first one's saves. The system lifts the lock when the
// process ends, however it ends.
#pragma once

#include <mutex>
#include <string>

namespace engine {

class DirectoryLock {
public:
    /// Creates the directory if need be. Why it cannot be had is logged in one line.
    explicit DirectoryLock(std::string directory);
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;
    ~DirectoryLock();

    bool isHeld() const { return held_; }

    enum class Keeping {
        Held,
        /// It had gone, or been put back from elsewhere with no lock file, and is this run's again, but without what
        /// was saved in it.
        TakenAgain,
        Refused,
    };

    /// Whether the directory may be written now; asked before each write, from any thread. The directory may have been
    /// deleted or put back from elsewhere meanwhile, and the lock held is then no longer its own: a directory that has
    /// gone, or that came back with no lock file, is made again and locked again. One that another copy has taken since
    /// holds that copy's saves, which are newer than this one's: it is never written again, not even after that copy
    /// has ended, and the log says so once. This run's lock file is the one it holds open; any other in its place came
    /// with another copy's saves, whether that copy still runs or not, and no save of this run goes over them. A
    /// directory that cannot be made again, or locked, is logged once while that lasts, however often it is asked.
    Keeping keep();

private:
    struct Taking {
        /// The directory's lock file, locked; -1 if it could not be.
        int file = -1;
        bool byAnother = false;
        /// Why it could not be, in words for the log, unless another copy has it.
        std::string problem{};
    };

    /// At the start a lock file that a copy left as it ended is this run's to take; later, only one this run makes.
    enum class LockFile { MayBeLeft, MadeNow };

    /// Makes the directory if it is not there.
    Taking take(LockFile lockFile) const;

    std::string directory_;
    std::string path_;
    std::mutex mutex_;
    int file_ = -1;
    bool held_ = false;
    /// The directory had gone and could not be taken again at the last ask: its problem has been logged.
    bool outOfReach_ = false;
};

} // namespace engine
