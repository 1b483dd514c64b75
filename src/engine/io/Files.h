// Finding the app's assets through search paths, and whole-file access that never leaves half a file behind.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Every byte of a regular file; nothing if it is missing or cannot be read.
std::optional<std::string> readWholeFile(const std::string& path);

/// Whether a file must survive a power cut, which costs a sync of the disk that may take a frame or more. Saves go
/// through the `FileWriter`, which makes them lasting on a thread of its own. A passing file, such as a download for
/// the screen, only has to outlive a crash of the program.
enum class Durability { Lasting, Passing };
/// Replaces a file atomically. A failure is logged and leaves the old file whole. Any thread.
bool replaceFile(const std::string& path, std::string_view content, Durability durability = Durability::Lasting);
/// A file that is not there is no error.
void removeFile(const std::string& path);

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
