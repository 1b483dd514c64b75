// Small typed settings that outlast the process. Every change is handed to the writer at once.
#pragma once

#include "engine/io/FileWriter.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class UserDefaults {
public:
    /// A missing file holds no values. A damaged one is set aside, and one whose read fails is left alone: both hold no
    /// values either. One that holds values of another type than a bool or an int is read without them, and kept
    /// beside it before the first save writes over it.
    UserDefaults(std::string path, FileWriter& writer);

    /// The fallback stands for a key that is absent or holds the other type.
    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    /// Hands every value to the writer again, as for a file that has gone.
    void saveAgain();

    /// Whether the key may have held a value that was lost: the file was there but could not be used, or the key was
    /// there with a value that is neither a bool nor an int. A key that is absent from a file that was read, or from
    /// no file at all, was never set.
    bool mayHaveLost(std::string_view key) const;

    /// Whether what is set here reaches the disk: not while the file is left alone, as after a read that failed, when
    /// what is set lasts only as long as the run. Nothing whose record is kept here may then be paid.
    bool isKept() const;
    /// Calls `then` on the main thread once what was set so far is on disk, with false if it never will be. A reward
    /// recorded here is paid from there, so that it is paid once its record is sure to outlast the run.
    void afterSaving(std::function<void(bool saved)> then) const;

private:
    using Value = std::variant<bool, int>;

    template <class T>
    T get(std::string_view key, T fallback) const;
    void set(std::string_view key, Value value);
    std::string text() const;

    std::string path_;
    FileWriter& writer_;
    std::map<std::string, Value, std::less<>> values_;
    bool lost_ = false;
    std::set<std::string, std::less<>> lostKeys_;
};

UserDefaults& userDefaults();

} // namespace engine
