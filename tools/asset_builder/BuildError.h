// The error that stops a build. It always names the file at fault.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace assetbuilder {

class BuildError : public std::runtime_error {
public:
    BuildError(const std::filesystem::path& file, const std::string& problem)
        : std::runtime_error(file.string() + ": " + problem) {}
};

} // namespace assetbuilder
