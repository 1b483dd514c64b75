/*
 * Fills one map with the texts of a single language and answers lookups by key from it. The
 * constructor matches the device's language code against the translations and fills the map, and
 * the static lookups go through the singleton, so the first of them does this work. Lookups hand
 * out copies: refilling the map for another language leaves texts already handed out as they were.
 */
#include "core/Localization.h"

#include "core/texts/Texts.h"
#include "engine/app/Device.h"
#include "engine/base/Singleton.h"
#include "engine/base/Utf8.h"

#include <algorithm>
#include <array>

namespace solitaire {
namespace {

constexpr std::string_view placeholder = "%s";
constexpr std::size_t longestFormattedText = 99;

struct Translation {
    std::string_view code;
    Language language;
    texts::Table (*table)();
};

constexpr std::array translations{
    Translation{"en", Language::English, texts::english},
    Translation{"tr", Language::Turkish, texts::turkish},
    Translation{"it", Language::Italian, texts::italian},
    Translation{"es", Language::Spanish, texts::spanish},
    Translation{"de", Language::German, texts::german},
    Translation{"pt", Language::Portuguese, texts::portuguese},
    Translation{"fr", Language::French, texts::french},
    Translation{"id", Language::Indonesian, texts::indonesian},
    Translation{"in", Language::Indonesian, texts::indonesian}, // Older devices report this code.
    Translation{"ru", Language::Russian, texts::russian},
};

/// The same in every language.
constexpr texts::Text figures[] = {
    {"HELP_", " "},    {"HELP_0", "0"},     {"HELP_15", "15"},   {"HELP_25", "25"},   {"HELP_40", "40"},
    {"HELP_50", "50"}, {"HELP_100", "100"}, {"HELP_200", "200"}, {"HELP_300", "300"},
};

/// The phone shows these, in a typeface of its own.
bool isNotification(std::string_view key) {
    return key == "DAILY_NOTIFICATION" || key == "DAILY_DONT_MISS";
}

/// The game's typeface has small capitals, in which an i has no dot. To a Turkish reader that is another letter.
std::string withDottedI(std::string_view text) {
    // U+0307 takes two bytes in UTF-8 and follows the letter it marks, so each i grows from one
    // byte to three: "bir" goes from 3 bytes to 5.
    constexpr std::string_view combiningDotAbove = "\u0307";
    std::string dotted;
    for (const char byte : text) {
        dotted += byte;
        if (byte == 'i')
            dotted += combiningDotAbove;
    }
    return dotted;
}

std::string asWritten(const texts::Text& text, Language language) {
    return language == Language::Turkish && !isNotification(text.key) ? withDottedI(text.value)
                                                                      : std::string(text.value);
}

} // namespace

Localization& Localization::getInstance() {
    return singleton<Localization>();
}

std::string Localization::localize(std::string_view key) {
    const auto& values = getInstance().values_;
    const auto found = values.find(key);
    return found != values.end() ? found->second : std::string();
}

std::string Localization::localize(std::string_view key, std::string_view argument) {
    // Only the first "%s" is replaced, and a text without one comes back without the argument. The
    // argument goes in as it is: the dots for Turkish were added when the map was filled, so an i
    // in the argument gets none.
    std::string text = localize(key);
    if (const std::size_t at = text.find(placeholder); at != std::string::npos)
        text.replace(at, placeholder.size(), argument);
    return std::string(utf8::firstBytes(text, longestFormattedText));
}

std::vector<std::string> Localization::keys() {
    std::vector<std::string> keys;
    for (const auto& entry : getInstance().values_)
        keys.emplace_back(entry.first);
    std::ranges::sort(keys);
    return keys;
}

void Localization::fillValuesForLanguage(Language language) {
    // Indonesian has two rows, and the search stops at the first; both name the same table.
    const auto translation = std::ranges::find(translations, language, &Translation::language);
    if (translation == translations.end())
        return;
    language_ = language;
    // `emplace` never replaces an entry, so without this the former language's texts would stay.
    // For the same reason a key found both in the language's table and in the figures keeps the
    // language's value, as that table goes in first. The keys are views of the tables' own
    // characters, which must outlive the map.
    values_.clear();
    for (const texts::Table table : {translation->table(), texts::Table(figures)})
        for (const texts::Text& text : table)
            values_.emplace(text.key, asWritten(text, language));
}

void Localization::initialize() {
    // The code must match a row exactly; one without a row, such as "nl", gives English.
    const auto translation = std::ranges::find(translations, device().language, &Translation::code);
    fillValuesForLanguage(translation != translations.end() ? translation->language : Language::English);
}

} // namespace solitaire
