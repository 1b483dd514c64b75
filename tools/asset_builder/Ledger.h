// What the last build made, and from what. It is kept as a hidden file in the output folder.
#pragma once

#include "Files.h"
#include "Fingerprint.h"

#include <map>

namespace assetbuilder {

class Ledger {
public:
    /// An empty ledger for an output folder.
    explicit Ledger(fs::path output) : output_(std::move(output)) {}

    /// Reads the folder's ledger; a missing or damaged one counts as empty.
    static Ledger load(const fs::path& output);
    void save() const;
    /// Deletes the saved ledger, so that a build that is cut short leaves no false claims behind.
    void withdraw() const;

    /// Whether the entry was made from these inputs, and its files are still there.
    bool isCurrent(const std::string& name, Fingerprint inputs) const;
    const std::vector<fs::path>& files(const std::string& name) const { return entries_.at(name).files; }
    std::vector<fs::path> allFiles() const;
    void record(const std::string& name, Fingerprint inputs, std::vector<fs::path> files);

    /// Deletes the output folder's files that no entry lists.
    void removeStaleFiles() const;

private:
    struct Entry {
        std::uint64_t inputs;
        std::vector<fs::path> files; ///< Relative to the output folder.
    };

    fs::path path() const { return output_ / ".ledger"; }

    fs::path output_;
    std::map<std::string, Entry> entries_;
};

} // namespace assetbuilder
