/*
 * Checks how the device finds the player's language from the environment or from a locale string,
 * and which links it agrees to open. The harness collects the opened links in `openedUrls`, so
 * refused ones show by their absence.
 */
#include "engine/app/Device.h"

#include "support/EngineHarness.h"
#include "support/ScopedVariable.h"

namespace solitaire {
namespace {

using DeviceTest = EngineTest;

TEST_F(DeviceTest, TheLanguageFollowsTheLocaleVariablesInTheirUsualOrder) {
    struct Case {
        const char *preferred, *all, *messages, *lang, *expected;
    };
    // The first variable with a value decides, and an empty one is passed over. C in LC_ALL also
    // overrides LANGUAGE, so pt_BR gives en there.
    for (const Case& c : {
             Case{nullptr, nullptr, nullptr, nullptr, "en"},
             Case{nullptr, nullptr, nullptr, "de_DE.UTF-8", "de"},
             Case{"", "", "fr_FR@euro", "de_DE", "fr"},
             Case{nullptr, "tr", "fr_FR", "de_DE", "tr"},
             Case{"pt_BR:es", "tr", "fr_FR", "de_DE", "pt"},
             Case{"pt_BR", "C", nullptr, "de_DE", "en"},
             Case{nullptr, nullptr, nullptr, "C.UTF-8", "en"},
             Case{nullptr, nullptr, nullptr, "fil_PH", "en"},
         }) {
        // Built inside the loop, so that one case's variables are destroyed before the next case
        // sets its own.
        const ScopedVariable variables[]{
            {"LANGUAGE", c.preferred}, {"LC_ALL", c.all}, {"LC_MESSAGES", c.messages}, {"LANG", c.lang}};
        EXPECT_EQ(Device::system("1.0").language, c.expected);
    }
}

TEST(DeviceLanguage, IsTheLanguageCodeOfALocaleOrATagInLowerCase) {
    // A code must be two letters, or English is used. Old codes such as "in" stay as they are.
    const std::pair<const char*, const char*> cases[] = {
        {"tr", "tr"},       {"tr_TR", "tr"},    {"tr-TR", "tr"}, {"TR", "tr"}, {"Tr_tr", "tr"},  {"in_ID", "in"},
        {"pt_BR:es", "pt"}, {"sr@latin", "sr"}, {"", "en"},      {"C", "en"},  {"fil_PH", "en"}, {"t1", "en"},
    };
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(Device::languageOf(locale), language) << locale;
}

TEST_F(DeviceTest, OnlyWebAndMarketLinksAreOpened) {
    const std::vector<std::string> links{"http://example.com", "HTTPS://example.com/a?b=$(c)", "market://details?id=x"};
    for (const std::string& link : links)
        device().openUrl(link);
    for (const char* other : {"", "file:///etc/passwd", "/bin/sh", "--help", "httpx://a", "javascript:http://a"})
        device().openUrl(other);
    EXPECT_EQ(openedUrls, links);
}

} // namespace
} // namespace solitaire
