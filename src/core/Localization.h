// Every text the game shows, by key, in the device's language. The language is fixed at the first use.
#pragma once

#include "services/Prelude.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace solitaire {

enum class Language { English = 1, Turkish, Italian, Spanish, German, Portuguese, French, Indonesian, Russian };

class Localization {
public:
    static Localization& getInstance();
    Localization() { initialize(); }

    /// An unknown key gives an empty text.
    static std::string localize(std::string_view key);
    /// Puts the argument in for the text's "%s", and cuts the result to at most 99 bytes of whole characters.
    static std::string localize(std::string_view key, std::string_view argument);
    /// All keys of the current language, sorted.
    static std::vector<std::string> keys();

    Language language() const { return language_; }
    /// A value that names no language changes nothing.
    void fillValuesForLanguage(Language language);

private:
    void initialize();

    Language language_ = Language::English;
    std::unordered_map<std::string_view, std::string> values_;
};

inline std::string localize(std::string_view key) {
    return Localization::localize(key);
}

inline std::string localize(std::string_view key, std::string_view argument) {
    return Localization::localize(key, argument);
}

} // namespace solitaire
