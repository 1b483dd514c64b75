// Small typed settings that outlast the process. Every change is handed to the writer at once.
#pragma once

#include "engine/io/FileWriter.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class UserDefaults {
public:
    /// A missing or damaged file holds no values.
    UserDefaults(std::string path, FileWriter& writer);

    /// The fallback stands for a key that is absent or holds the other type.
    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    /// Hands every value to the writer again, as for a file that has gone.
    void saveAgain();

private:
    using Value = std::variant<bool, int>;

    template <class T>
    T get(std::string_view key, T fallback) const;
    void set(std::string_view key, Value value);
    std::string text() const;

    std::string path_;
    FileWriter& writer_;
    std::map<std::string, Value, std::less<>> values_;
};

UserDefaults& userDefaults();

} // namespace engine
