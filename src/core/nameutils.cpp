/*
 * Builds the numbered file names of images and picks avatars, opponents' names and fonts. The
 * avatar list and the font names are built at their first use and kept, so the references handed
 * out stay valid while the program runs. The fonts depend on the language that Localization holds
 * at the time of the call.
 */
#include "core/nameutils.h"

#include "core/Localization.h"
#include "core/texts/FirstNames.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace solitaire::nameutils {
namespace {

constexpr int plainAvatarCount = 13;

// The count is how many names to make, not the last number: "card_theme_", 1 and 5 give
// card_theme_1.png to card_theme_5.png.
std::vector<std::string> numberedImages(const std::string& stem, int first, int count) {
    std::vector<std::string> names;
    names.reserve(count);
    for (int number = first; number < first + count; ++number)
        names.push_back(stem + std::to_string(number) + ".png");
    return names;
}

std::vector<std::string> listAvatars() {
    std::vector<std::string> names = numberedImages("avatar_", 0, plainAvatarCount);
    // Stored profiles hold these names, so their spelling stays.
    names.insert(names.begin(), {"avatar_special_snowman.png", "avatar_specieal_pump.png",
                                 "avatar_specieal_skeleton.png", "avatar_specieal_witch.png"});
    // The four special avatars come first, then avatar_0.png to avatar_12.png: 17 names in all.
    // The first of them is what `avatarOrFirst` falls back to, so a change of order changes the
    // fallback too.
    return names;
}

/// Naming an opponent takes the C library's generator, never seeded, so that it moves nothing in the shared engine's
/// sequence, from which the deals' seeds and the ad draws come.
std::string anyOf(const texts::FirstNames& names) {
    const auto drawn = static_cast<std::size_t>(std::rand()); // NOLINT(cert-msc30-c,cert-msc50-cpp)
    // The remainder keeps the index inside the list, which must not be empty.
    return std::string(names[drawn % names.size()]);
}

struct Fonts {
    std::string bitmap;
    std::string outline;
};

const Fonts& currentFonts() {
    static const Fonts latin{"fonts/myfont.fnt", "fonts/AlegreyaSansSC-Medium.ttf"};
    static const Fonts cyrillic{"fonts/cyrillic.fnt", "fonts/Lora-Regular.ttf"};
    // Asked anew at each call, so the fonts follow when the texts are filled for another language.
    return Localization::getInstance().language() == Language::Russian ? cyrillic : latin;
}

} // namespace

std::vector<std::string> deckNames() {
    return numberedImages("card_theme_", 1, deckCount);
}

std::vector<std::string> bgNames() {
    return numberedImages("bg_small_", 0, backgroundCount);
}

std::string deckAtlas(int deck) {
    return "deck_" + std::to_string(deck) + ".plist";
}

const std::vector<std::string>& avatars() {
    static const std::vector<std::string> names = listAvatars();
    return names;
}

const std::string& avatarOrFirst(std::string_view name) {
    // The result refers to the kept list, never to the name passed in, so it may outlive that
    // name.
    const auto found = std::ranges::find(avatars(), name);
    return found != avatars().end() ? *found : avatars().front();
}

std::string getMaleName() {
    return anyOf(texts::maleNames);
}

std::string getFemaleName() {
    return anyOf(texts::femaleNames);
}

const std::string& getBMFont() {
    return currentFonts().bitmap;
}

const std::string& getTTFFont() {
    return currentFonts().outline;
}

float getFontSizeForClass(int sizeClass) {
    constexpr std::array<float, 4> sizes{16, 22, 28, 35};
    // A negative class turns into a huge index and gives 0, like one above 3.
    const auto index = static_cast<std::size_t>(sizeClass);
    return index < sizes.size() ? sizes[index] : 0;
}

} // namespace solitaire::nameutils
