// Keeps a second copy of the program from writing over the first one's saves. The system lifts the lock when the
// process ends, however it ends.
#pragma once

#include <string>

namespace engine {

class DirectoryLock {
public:
    /// Creates the directory if need be. Why it cannot be had is logged in one line.
    explicit DirectoryLock(const std::string& directory);
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;
    ~DirectoryLock();

    bool isHeld() const { return held_; }

private:
    int file_ = -1;
    bool held_ = false;
};

} // namespace engine
