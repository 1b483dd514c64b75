/*
 * Holds settings in a sorted map, loaded once from a JSON object in the constructor and written
 * back whole through the file writer when a value changes. Loading splits the members into usable
 * values and lost keys. Before any save can replace the file, it is then set aside or copied if
 * something in it would be lost.
 */
#include "engine/io/UserDefaults.h"

#include "engine/base/MainThread.h"
#include "engine/io/Json.h"
#include "engine/io/StoredFile.h"

namespace engine {

UserDefaults::UserDefaults(std::string path, FileWriter& writer) : path_(std::move(path)), writer_(writer) {
    const StoredFile file = readStored(path_, writer_);
    const JsonDocument document(file.text);
    if (!document.root().isObject()) {
        lost_ = file.source != StoredFile::Source::Missing;
        setAside(path_, file, writer_);
        return;
    }
    for (const auto& [key, value] : document.root().members()) {
        if (const auto flag = value.asBool())
            values_.emplace(key, *flag);
        else if (const auto number = value.asInt())
            values_.emplace(key, *number);
        else
            lostKeys_.insert(key);
    }
    // Has to follow the loop, since `text` renders `values_`: a lost key is missing from that
    // text, and so shows up as a change.
    keepWhatASaveWouldLose(path_, file, document.root(), text(), writer_);
}

template <class T>
T UserDefaults::get(std::string_view key, T fallback) const {
    const auto entry = values_.find(key);
    // Types are not converted: a key stored as true gives `getInt` its fallback, not 1.
    const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

bool UserDefaults::getBool(std::string_view key, bool fallback) const {
    return get(key, fallback);
}

int UserDefaults::getInt(std::string_view key, int fallback) const {
    return get(key, fallback);
}

void UserDefaults::setBool(std::string_view key, bool value) {
    set(key, value);
}

void UserDefaults::setInt(std::string_view key, int value) {
    set(key, value);
}

void UserDefaults::saveAgain() {
    writer_.write(path_, text());
}

bool UserDefaults::mayHaveLost(std::string_view key) const {
    return lost_ || lostKeys_.contains(key);
}

bool UserDefaults::isKept() const {
    return !writer_.leavesAlone(path_);
}

void UserDefaults::afterSaving(std::function<void(bool saved)> then) const {
    writer_.afterWriting(path_,
                         [then = std::move(then)](bool landed) { postToMainThread([then, landed] { then(landed); }); });
}

void UserDefaults::set(std::string_view key, Value value) {
    const auto entry = values_.find(key);
    // The variant compares the type as well, so setting 1 over true is a change and gets written.
    if (entry != values_.end() && entry->second == value)
        return;
    values_.insert_or_assign(std::string(key), value);
    writer_.write(path_, text());
}

std::string UserDefaults::text() const {
    JsonWriter json;
    json.object([&] {
        // Visiting picks the bool or the int overload, so a value is read back with the type it
        // was set with.
        for (const auto& entry : values_)
            std::visit([&](auto value) { json.member(entry.first, value); }, entry.second);
    });
    return json.text();
}

} // namespace engine
