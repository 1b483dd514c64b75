// Whole-file reading and writing, and folder listings in a fixed order. Failures are BuildErrors.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace assetbuilder {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file);

/// Creates the file's folder if need be. A reader never sees half a file.
void writeFile(const fs::path& file, std::string_view bytes);

/// The files at any depth under a folder, sorted, without hidden ones; none if there is no such folder.
/// An extension such as ".svg" keeps only the files that have it.
std::vector<fs::path> listFiles(const fs::path& folder, std::string_view extension = {});

} // namespace assetbuilder
