#include "engine/io/DirectoryLock.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace engine {

DirectoryLock::DirectoryLock(const std::string& directory) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (!error) {
        file_ = ::open((directory + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (file_ < 0 || ::access(directory.c_str(), W_OK) != 0)
            error.assign(errno, std::generic_category());
    }
    if (error)
        logProblem("cannot write to the data directory %s: %s", directory.c_str(), error.message().c_str());
    else if (::flock(file_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        logProblem("another running copy is using the data directory %s", directory.c_str());
    else
        held_ = true;
}

DirectoryLock::~DirectoryLock() {
    if (file_ >= 0)
        ::close(file_);
}

} // namespace engine
