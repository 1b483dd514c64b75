// What the app knows of the machine it runs on. Tests put their own clock and browser here.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

struct Device {
    /// The real machine: its locale, its clock and its browser.
    static Device system(std::string appVersion);
    /// The language of a locale or language tag, such as "tr_TR", "tr-TR", "TR" or "de_DE.UTF-8": two letters in
    /// lower case, or English for anything else.
    static std::string languageOf(std::string_view locale);

    /// Two letters, without a region.
    std::string language = "en";
    std::string appVersion{};
    std::function<std::chrono::nanoseconds()> timeSinceEpoch{};
    std::function<void(const std::string& url)> browser{};

    std::int64_t secondsSinceEpoch() const;
    /// Opens an http, https or market link; anything else is refused.
    void openUrl(const std::string& url) const;
    static bool canOpen(const std::string& url);
};

Device& device();

} // namespace engine
