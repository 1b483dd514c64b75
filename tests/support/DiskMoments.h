// What a kill right after each write would leave of some files: a writer's way of replacing files that notes them on
// disk after every write, and puts any of those moments back.
#pragma once

#include "engine/io/FileWriter.h"
#include "engine/io/Files.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace solitaire {

class DiskMoments {
public:
    /// The files' texts, or nothing where a file is missing.
    using Moment = std::map<std::string, std::optional<std::string>>;

    DiskMoments(std::string directory, std::vector<std::string> names)
        : directory_(std::move(directory)), names_(std::move(names)) {}

    /// Writes on the disk, then notes the files.
    FileWriter::Replace replace() {
        return [this](const std::string& path, std::string_view content) {
            Replaced written = replaceFile(path, content);
            const std::scoped_lock lock(mutex_);
            Moment& moment = moments_.emplace_back();
            for (const std::string& name : names_)
                moment[name] = readWholeFile(directory_ + name);
            return written;
        };
    }

    std::vector<Moment> taken() const {
        const std::scoped_lock lock(mutex_);
        return moments_;
    }

    /// While no engine runs.
    void restore(const Moment& moment) const {
        for (const auto& [name, text] : moment)
            text ? static_cast<void>(replaceFile(directory_ + name, *text)) : removeFile(directory_ + name);
    }

private:
    std::string directory_;
    std::vector<std::string> names_;
    mutable std::mutex mutex_;
    std::vector<Moment> moments_;
};

} // namespace solitaire
