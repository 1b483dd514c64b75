/*
 * Checks the game's fixed tables and small converters against known results: theme colours, player
 * names and avatars, font sizes, the first deal, clock text and Base64. The theme test needs the
 * engine, as it sets the player's preference; the others call plain functions, mostly at the edges
 * of their ranges.
 */
#include "core/Player.h"
#include "core/baseconvert.h"
#include "core/colorutils.h"
#include "core/firstGameDeal.h"
#include "core/nameutils.h"
#include "core/timeconversion.h"
#include "engine/base/Random.h"
#include "services/stringhelper.h"
#include "support/EngineHarness.h"

#include <numeric>

namespace solitaire {
namespace {

using ThemeTest = EngineTest;

TEST_F(ThemeTest, ColoursFollowThePreferenceAndAnUnknownThemeIsTeal) {
    constexpr Color teal{3, 107, 107};
    const std::pair<int, Color> cases[] = {
        {0, teal}, {1, {40, 40, 40}}, {2, {33, 107, 53}}, {3, {107, 33, 53}}, {4, teal}, {-1, teal},
    };
    for (const auto& [skin, background] : cases) {
        Player::getInstance().preferenceInfo.skin = skin;
        EXPECT_EQ(colorutils::appBGColor(), background) << skin;
        // This lookup goes by its argument, so it must stay the same whichever skin is preferred.
        EXPECT_EQ(colorutils::getSkinColor(2), (Color{33, 127, 53}));
    }
}

TEST(Names, EachListHoldsThreeHundredDifferentNamesAndAllAreDrawnWithoutMovingTheSharedSequence) {
    for (const auto draw : {nameutils::getMaleName, nameutils::getFemaleName}) {
        // Seeding twice with 1 gives the number that comes next when nothing else draws. If a name
        // took even one number from the shared sequence, the draw after the loop would differ.
        seedRandom(1);
        const int untouched = randomInt(0, 1'000'000);
        seedRandom(1);
        std::set<std::string> drawn;
        // With 300 equally likely names, the chance that 10,000 draws miss one of them is about
        // one in a million million.
        for (int i = 0; i < 10'000; ++i)
            drawn.insert(draw());
        EXPECT_EQ(drawn.size(), 300u);
        EXPECT_FALSE(drawn.contains(""));
        EXPECT_EQ(randomInt(0, 1'000'000), untouched);
    }
}

TEST(Names, AnUnknownAvatarIsShownAsTheFirst) {
    EXPECT_EQ(nameutils::avatars().size(), 17u);
    EXPECT_EQ(nameutils::avatarOrFirst("avatar_12.png"), "avatar_12.png");
    EXPECT_EQ(nameutils::avatarOrFirst("avatar_13.png"), "avatar_special_snowman.png");
}

TEST(FontSize, IsZeroOutsideTheClasses) {
    for (const auto& [sizeClass, size] : {std::pair{-1, 0.0f}, {0, 16}, {3, 35}, {4, 0}})
        EXPECT_EQ(nameutils::getFontSizeForClass(sizeClass), size);
}

TEST(FirstGameDeal, IsAWholeDeck) {
    std::vector<int> ids(52);
    std::iota(ids.begin(), ids.end(), 1);
    // The match ignores order but counts repeats, so a card dealt twice fails just as a missing
    // one does.
    EXPECT_THAT(stringhelper::splitString(firstGameDeal, ','), testing::UnorderedElementsAreArray(ids));
}

TEST(ClockText, PadsOnlyTheSeconds) {
    // Minutes stay unpadded even after hours: 3725 is 1 hour, 2 minutes and 5 seconds, hence
    // 1:2:05.
    const std::pair<int, const char*> cases[] = {
        {0, "0:00"}, {9, "0:09"}, {70, "1:10"}, {3599, "59:59"}, {3600, "1:0:00"}, {3725, "1:2:05"}, {36000, "10:0:00"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(timeconversion::convertToTimeFormat(seconds), text);
}

TEST(Base64, PadsTheLastGroup) {
    // One byte left over takes two padding signs and two bytes take one. The last case is a full
    // group whose six-bit values 62, 63, 60 and 0 reach both signs of the alphabet.
    const std::pair<std::vector<std::uint8_t>, const char*> cases[] = {
        {{}, ""}, {{'f'}, "Zg=="}, {{'f', 'o'}, "Zm8="}, {{'f', 'o', 'o', 'b'}, "Zm9vYg=="}, {{0xFB, 0xFF, 0}, "+/8A"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(baseconvert::base64_encode(bytes), text);
}

} // namespace
} // namespace solitaire
