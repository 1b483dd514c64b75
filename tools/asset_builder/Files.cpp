/*
 * Reads, writes and lists files for the rest of the builder, turning failed reads and writes into
 * errors that name the file.
 */
#include "Files.h"

#include "BuildError.h"

#include <algorithm>
#include <fstream>

namespace assetbuilder {

std::string readFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error)
        throw BuildError(file, error.message());
    std::string bytes(size, '\0');
    // Also fails if the file has become shorter since its size was taken.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw BuildError(file, "cannot be read");
    return bytes;
}

void writeFile(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    const fs::path draft = file.string() + ".tmp";
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the stream, so the check below also catches a late failure such as a full
    // disk, before the draft can replace a good file.
    stream.close();
    if (!stream)
        throw BuildError(file, "cannot be written");
    fs::rename(draft, file);
}

std::vector<fs::path> listFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        if (entry.is_regular_file() && !name.starts_with('.') && name.ends_with(extension))
            files.push_back(entry.path());
    }
    // Directory iteration has no specified order, and fingerprints depend on the order in which
    // files are added.
    std::ranges::sort(files);
    return files;
}

} // namespace assetbuilder
