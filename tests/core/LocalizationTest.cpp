/*
 * Checks the translated texts and fonts that follow from the device's language. A test sets the
 * language, restarts the engine so that it is taken up, and then asks localize() for texts;
 * without a launch of its own it runs on English. The English key set and its count of percent
 * signs are the yardstick for the translations.
 */
#include "core/Localization.h"

#include "core/nameutils.h"
#include "engine/base/Utf8.h"
#include "support/EngineHarness.h"

#include <map>

namespace solitaire {
namespace {

// English is left out because the others are measured against it.
constexpr std::array translatedCodes{"tr", "it", "es", "de", "pt", "fr", "id", "ru"};

/// The dot of a Turkish i takes no room.
std::size_t letterCount(std::string_view text) {
    std::size_t count = 0;
    while (!text.empty())
        count += utf8::takeFirst(text) != U'\u0307' ? 1 : 0;
    return count;
}

struct LocalizationTest : EngineTest {
    void launchIn(const std::string& code) {
        language = code;
        restartEngine();
    }

    static std::map<std::string, std::size_t> placeholdersByKey() {
        std::map<std::string, std::size_t> counts;
        for (const std::string& key : Localization::keys())
            counts[key] = std::ranges::count(localize(key), '%');
        return counts;
    }
};

TEST_F(LocalizationTest, TheDevicesLanguageChoosesTheTextsAndTheFonts) {
    // "in" has to give the same texts as "id"; "zh" and an empty code fall back to English.
    const std::pair<const char*, const char*> cases[] = {
        {"en", "Store"}, {"tr", "Mağaza"}, {"it", "Negozio"},  {"es", "Tienda"},  {"de", "Shop"},  {"pt", "Loja"},
        {"id", "Toko"},  {"in", "Toko"},   {"fr", "Boutique"}, {"ru", "Магазин"}, {"zh", "Store"}, {"", "Store"},
    };
    for (const auto& [code, store] : cases) {
        SCOPED_TRACE(code);
        launchIn(code);
        const bool russian = language == "ru";

        EXPECT_EQ(localize("STORE"), store);
        EXPECT_EQ(nameutils::getBMFont(), russian ? "fonts/cyrillic.fnt" : "fonts/myfont.fnt");
        EXPECT_EQ(nameutils::getTTFFont(), russian ? "fonts/Lora-Regular.ttf" : "fonts/AlegreyaSansSC-Medium.ttf");
    }
}

TEST_F(LocalizationTest, EveryLanguageHasEveryTextWithTheSamePlaceholders) {
    const auto english = placeholdersByKey();
    // Without a fixed size, two empty maps would pass the comparison below. A new key means a new
    // number here.
    EXPECT_EQ(english.size(), 116u);

    for (const char* code : translatedCodes) {
        launchIn(code);
        EXPECT_EQ(placeholdersByKey(), english) << code;
        for (const std::string& key : Localization::keys()) {
            EXPECT_NE(localize(key), "") << code << " " << key;
            EXPECT_EQ(localize(key, "5000").find('%'), std::string::npos) << code << " " << key;
        }
    }
}

TEST_F(LocalizationTest, OnlyTurkishPutsADotOnTheSmallCapitalIAndNotInNotifications) {
    EXPECT_EQ(localize("PR_STATS"), "Statistics");
    launchIn("tr");
    // The capital İ is a single character; each small i is followed by a combining dot.
    EXPECT_EQ(localize("PR_STATS"), "İstati\u0307sti\u0307k");
    EXPECT_EQ(localize("STAT_MW"), "Kazanılan");
    EXPECT_THAT(localize("DAILY_DONT_MISS"), testing::HasSubstr("süresi dolmak"));
}

TEST_F(LocalizationTest, TextsOnTightButtonsStayShort) {
    const std::pair<std::size_t, std::vector<const char*>> limits[] = {
        {4, {"SWITCH_ON", "SWITCH_OFF"}},
        {7, {"FC_FREE", "FC_CHIP"}},
        {10, {"RS_NEW_GAME", "RS_REPLAY", "RS_CONTINUE", "RS_WARNING", "RS_EXIT"}},
        {10, {"GAME_SCORE", "GAME_MOVE", "HELP_FEE", "HELP_REWARD", "WS_RECORD", "PPV_FREE"}},
        {12, {"GT_WD", "GT_TOUR", "GT_DUEL"}},
        {14, {"GT_D1", "GT_D3"}},
    };
    for (const char* code : translatedCodes) {
        launchIn(code);
        for (const auto& [limit, keys] : limits)
            for (const char* key : keys)
                EXPECT_LE(letterCount(localize(key)), limit) << code << " " << key;
    }
}

TEST_F(LocalizationTest, TheArgumentIsPutInAsItStands) {
    EXPECT_EQ(localize("GAME_YC", "%s%n"), "You have %s%n seconds");
    EXPECT_EQ(localize("GAME_HINT", "120"), "No Hint");
    EXPECT_EQ(localize("NO_SUCH_KEY", "120"), "");
}

TEST_F(LocalizationTest, ALongResultIsCutBetweenCharacters) {
    // "Score: " and the filler make 98 bytes and the limit is 99. So "y" fits and "z" does not,
    // while "ж" needs two bytes and is dropped whole rather than split.
    const std::string filler(91, 'x'); // With "Score: ", one byte short of the limit.

    EXPECT_EQ(localize("GAME_SCORE", filler + "yz"), "Score: " + filler + "y");
    EXPECT_EQ(localize("GAME_SCORE", filler + "ж"), "Score: " + filler);
}

} // namespace
} // namespace solitaire
