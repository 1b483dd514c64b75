/*
 * Reads the language from the environment and passes on only links whose scheme is listed. The
 * clock and browser are callables that Device::system fills in, and secondsSinceEpoch and openUrl
 * go through them, so a replacement takes effect in both.
 */
#include "engine/app/Device.h"

#include "engine/base/Log.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

namespace engine {
namespace {

constexpr std::array<std::string_view, 3> openableSchemes{"http://", "https://", "market://"};

// A variable set to an empty string counts as unset. The view points into the environment, so it
// must be used before that changes.
std::string_view firstSetVariable(std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (const char* value = std::getenv(name); value && *value)
            return value;
    return {};
}

/// Read from the variables themselves, since the C library only admits to locales that are installed.
std::string systemLanguage() {
    std::string_view locale = firstSetVariable({"LC_ALL", "LC_MESSAGES", "LANG"});
    const std::string_view preferred = firstSetVariable({"LANGUAGE"});
    // LANGUAGE may hold a list such as "tr:en"; languageOf cuts at the colon and keeps "tr".
    if (!preferred.empty() && locale != "C" && locale != "POSIX")
        locale = preferred;

    return Device::languageOf(locale);
}

void openInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        logProblem("cannot open %s: %s", url.c_str(), SDL_GetError());
}

} // namespace

std::string Device::languageOf(std::string_view locale) {
    std::string code(locale.substr(0, locale.find_first_of("_-.@:")));
    for (char& letter : code)
        letter = static_cast<char>(SDL_tolower(letter));
    // "C", "fil" and an empty locale all fail here and give the default "en".
    const bool isTwoLetters =
        code.size() == 2 && std::ranges::all_of(code, [](char c) { return c >= 'a' && c <= 'z'; });
    return isTwoLetters ? code : Device{}.language;
}

Device Device::system(std::string appVersion) {
    return {.language = systemLanguage(),
            .appVersion = std::move(appVersion),
            .timeSinceEpoch = [] { return std::chrono::system_clock::now().time_since_epoch(); },
            .browser = openInBrowser};
}

// A default-made Device has no clock, and calling the empty function throws.
std::int64_t Device::secondsSinceEpoch() const {
    return std::chrono::floor<std::chrono::seconds>(timeSinceEpoch()).count();
}

bool Device::canOpen(const std::string& url) {
    const auto isItsScheme = [&](std::string_view scheme) {
        return SDL_strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
    };
    return std::ranges::any_of(openableSchemes, isItsScheme);
}

void Device::openUrl(const std::string& url) const {
    if (canOpen(url))
        browser(url);
    else
        logProblem("refused to open the link %s", url.c_str());
}

} // namespace engine
