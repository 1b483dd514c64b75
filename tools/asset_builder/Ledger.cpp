/*
 * Keeps one entry for each name in memory and turns the whole map to and from tab-separated text.
 * An entry is current only while its fingerprint matches and its files exist, so a deleted output
 * counts against it just as a changed input does. The entries have to be complete before stale
 * files are removed, since whatever no entry lists is deleted.
 */
#include "Ledger.h"

#include "Text.h"

#include <algorithm>
#include <set>

namespace assetbuilder {

// One entry to a line: its name, its inputs' fingerprint and its files, with tabs between them.
Ledger Ledger::load(const fs::path& output) {
    Ledger ledger(output);
    if (!fs::exists(ledger.path()))
        return ledger;
    for (const std::string& line : split(readFile(ledger.path()), "\n")) {
        const auto fields = split(line, "\t");
        // Lines with fewer than three fields or an unreadable number are passed over. An entry
        // without files is saved with two fields, so it does not come back.
        if (const auto inputs = fields.size() > 2 ? parseNumber<std::uint64_t>(fields[1]) : std::nullopt)
            ledger.entries_[fields[0]] = {*inputs, {fields.begin() + 2, fields.end()}};
    }
    return ledger;
}

void Ledger::save() const {
    std::string text;
    for (const auto& [name, entry] : entries_) {
        text += name + '\t' + std::to_string(entry.inputs);
        for (const fs::path& file : entry.files)
            text += '\t' + file.string();
        text += '\n';
    }
    writeFile(path(), text);
}

void Ledger::withdraw() const {
    fs::remove(path());
}

bool Ledger::isCurrent(const std::string& name, Fingerprint inputs) const {
    const auto entry = entries_.find(name);
    return entry != entries_.end() && entry->second.inputs == inputs.value() &&
           std::ranges::all_of(entry->second.files,
                               [this](const fs::path& file) { return fs::exists(output_ / file); });
}

std::vector<fs::path> Ledger::allFiles() const {
    std::vector<fs::path> files;
    for (const auto& [name, entry] : entries_)
        files.insert(files.end(), entry.files.begin(), entry.files.end());
    return files;
}

void Ledger::record(const std::string& name, Fingerprint inputs, std::vector<fs::path> files) {
    entries_[name] = {inputs.value(), std::move(files)};
}

void Ledger::removeStaleFiles() const {
    const auto files = allFiles();
    // Paths are compared by their spelling, so "a/../b.png" in an entry would not protect "b.png".
    const std::set<fs::path> wanted(files.begin(), files.end());
    for (const fs::path& file : listFiles(output_))
        if (!wanted.contains(file.lexically_relative(output_)))
            fs::remove(file);
}

} // namespace assetbuilder
