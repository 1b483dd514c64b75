// Finding the app's assets through search paths, and whole-file access that never leaves half a file behind.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Tells a file from one that has replaced it under the same name since.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t changedNanoseconds = 0;

    bool operator==(const FileIdentity&) const = default;
};

/// A regular file read whole, or why it could not be.
struct DiskRead {
    /// What keeps the content from the reader.
    enum class Obstacle {
        None, ///< There is content, or nothing at all under the name.
        /// The name holds what can never be read as a file: something other than a regular file, or one that this
        /// user may not read.
        Unreadable,
        /// The read itself failed, for want of descriptors or memory or on a fault of the disk. What is there may be
        /// whole.
        Failure,
    };

    std::optional<std::string> content{};
    Obstacle obstacle = Obstacle::None;
    /// Why there is no content, in words for the log.
    std::string problem{};
    /// Of the file that was read, or else of what was found under the name, if anything.
    std::optional<FileIdentity> identity{};

    bool isMissing() const { return !content && obstacle == Obstacle::None; }
};

/// Never waits for a writer, as a pipe in the file's place would have it.
DiskRead readFromDisk(const std::string& path);
/// Every byte of a regular file; nothing if it is missing or cannot be read.
std::optional<std::string> readWholeFile(const std::string& path);
/// Of the file that the name leads to, as a read finds it; of the name itself where it leads to nothing that can be
/// looked at, such as a loop of links. Nothing if no such name can be seen.
std::optional<FileIdentity> fileIdentity(const std::string& path);

/// Whether a file must survive a power cut, which costs a sync of the disk that may take a frame or more. Saves go
/// through the `FileWriter`, which makes them lasting on a thread of its own. A passing file, such as a download for
/// the screen, only has to outlive a crash of the program.
enum class Durability { Lasting, Passing };

/// What became of a replacement.
struct Replaced {
    enum class Outcome {
        Written,
        /// The disk refused it: it is full, read-only or failing, or the directory has gone or takes no changes. It
        /// may pass.
        Refused,
        /// What stands in the file's own place, or in its draft's, refuses it, and will go on doing so.
        Blocked,
    };

    Outcome outcome = Outcome::Written;
    /// Why it was not written, in words for the log.
    std::string problem{};

    explicit operator bool() const { return outcome == Outcome::Written; }
};

/// Replaces a file atomically. A failure leaves the old file whole, and the caller logs it. A directory in the way of
/// the file or of its draft is first moved to a copy's name, with `moveToFreeCopy`, and logged. Any thread.
Replaced replaceFile(const std::string& path, std::string_view content, Durability durability = Durability::Lasting);
/// A file that is not there is no error.
void removeFile(const std::string& path);

/// Renames what is under the name to a copy beside it, under the first name that nothing has: "name.unreadable", then
/// "name.2.unreadable" and so on, so that no copy ever takes the place of another. The copy's path, or nothing, with
/// errno set, where it cannot be moved.
std::optional<std::string> moveToFreeCopy(const std::string& path);

/// A copy that `keepFreeCopy` kept.
struct KeptCopy {
    std::string path;
    /// Not made now: a second name that an earlier run gave the file, and that no save has taken from it since.
    bool earlier = false;
};

/// Keeps what is under the name, a file, as a copy beside it, named as `moveToFreeCopy` names its copies, and leaves it
/// in its place, where it stays readable until a replacement takes the name: a second name of the file, or, where the
/// file system has none, a file of the same bytes. A copy that is this very file serves again. Nothing, with errno
/// set, where no copy can be kept.
std::optional<KeptCopy> keepFreeCopy(const std::string& path);

/// For the start of a run, when no replacement can be under way: removes the drafts that replacements in the directory
/// left when they were cut short, and sets aside what stands in a draft's place and is no file, which would block it.
void clearDrafts(const std::string& directory);
/// Whether a directory stands in the place of the file's draft. Once `clearDrafts` has set aside what it could, one
/// that is still there cannot be moved, such as a mount point, and every replacement of the file would be blocked.
bool draftIsBlocked(const std::string& path);

class Files {
public:
    Files(std::string assetDirectory, std::string dataDirectory);

    /// Folders below the asset directory, such as "res/1x/", tried in order and before that directory itself.
    void setSearchPaths(std::vector<std::string> paths);
    /// The full path of an asset. An absolute path stands for itself.
    std::optional<std::string> find(std::string_view name) const;
    /// The content of an asset; one that is missing is logged as such.
    std::optional<std::string> readAsset(std::string_view name) const;

    /// The data directory, ending with "/".
    const std::string& writablePath() const { return dataDirectory_; }

private:
    std::string assetDirectory_;
    std::string dataDirectory_;
    std::vector<std::string> searchPaths_;
};

Files& files();

} // namespace engine
