// Reads that fail for real, of a file that is there and whole: the process has used up its descriptors, or the disk
// fails to give the bytes.
#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace solitaire {

/// While it lasts, every descriptor that the process may have is taken, so that opening any file fails. The first
/// check of a call through the log under the undefined-behaviour sanitizer needs a pipe: let the test log before.
class DescriptorsTaken {
public:
    DescriptorsTaken() {
        getrlimit(RLIMIT_NOFILE, &before_);
        const rlimit few{fewDescriptors, before_.rlim_max};
        setrlimit(RLIMIT_NOFILE, &few);
        for (int taken = dup(STDIN_FILENO); taken >= 0; taken = dup(STDIN_FILENO))
            taken_.push_back(taken);
    }
    DescriptorsTaken(const DescriptorsTaken&) = delete;
    DescriptorsTaken& operator=(const DescriptorsTaken&) = delete;
    ~DescriptorsTaken() {
        for (const int taken : taken_)
            close(taken);
        setrlimit(RLIMIT_NOFILE, &before_);
    }

private:
    static constexpr rlim_t fewDescriptors = 256;
    rlimit before_{};
    std::vector<int> taken_;
};

/// Makes the path a link to a regular file that opens, but whose first read fails with an error of input or output:
/// the memory of the reading process at address 0, which nothing maps.
inline void linkToAFileThatFailsToRead(const std::string& path) {
    std::filesystem::create_symlink("/proc/self/mem", path);
}

/// Puts the file, which is there and whole, beside it, and a link to one whose reads fail in its place, until
/// `readsPassAgain` puts it back.
inline void readsFail(const std::string& path) {
    std::filesystem::rename(path, path + ".whole");
    linkToAFileThatFailsToRead(path);
}

inline void readsPassAgain(const std::string& path) {
    std::filesystem::remove(path);
    std::filesystem::rename(path + ".whole", path);
}

} // namespace solitaire
