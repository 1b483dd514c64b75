// A disk of the test's own that fills up and stays full: a small file system in memory, which only root may mount.
#pragma once

#include <sys/mount.h>

#include <fstream>
#include <string>

namespace solitaire {

class FullDisk {
public:
    /// On the directory, which must be there and empty. What the test stores there before `fill` is kept.
    explicit FullDisk(std::string directory) : directory_(std::move(directory)) {
        mounted_ = mount("tmpfs", directory_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0700") == 0;
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        if (mounted_)
            umount2(directory_.c_str(), MNT_DETACH);
    }

    bool isMounted() const { return mounted_; }

    /// Takes up the room that is left, so that no file can grow and no new one can hold a byte.
    void fill() const {
        std::ofstream filler(directory_ + "/filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
        }
    }

private:
    std::string directory_;
    bool mounted_ = false;
};

} // namespace solitaire
