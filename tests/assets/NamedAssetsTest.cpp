// Whatever the game names exists, at every resolution. The names come from the game's tables and from its source text,
// and the harness fails a test in which a frame, a file or a glyph is missing.
#include "cards/cardutils.h"
#include "core/Localization.h"
#include "core/nameutils.h"
#include "core/texts/FirstNames.h"
#include "engine/io/Files.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/OutlineLabel.h"
#include "screenshots/Stage.h"
#include "table/TableBackground.h"
#include "ui/seasons/HaloweenLayer.h"
#include "ui/seasons/SpringLayer.h"
#include "ui/seasons/WinterLayer.h"

#include <filesystem>
#include <regex>

namespace solitaire {
namespace {

namespace fs = std::filesystem;

struct Mention {
    std::string source; ///< The file's name without folder and ending.
    std::string name;
};

/// The first group of every match in the game's code, comments aside.
std::vector<Mention> mentions(const std::string& pattern) {
    // Compiled once for the whole walk. The patterns used below have one group that counts, the
    // first, since `match->str(1)` is what gets stored.
    const std::regex wanted(pattern);
    std::vector<Mention> found;
    for (const auto& entry : fs::recursive_directory_iterator(SOURCE_DIRECTORY)) {
        // A file that can't be read counts as empty and adds no mention.
        std::istringstream lines(readWholeFile(entry.path()).value_or(""));
        for (std::string line; std::getline(lines, line);) {
            // `find` gives `npos` on a line without a comment, and `erase` throws for a position
            // past the end. The `min` turns that case into erasing nothing at the line's end.
            line.erase(std::min(line.size(), line.find("//")));
            // A cheap way past most of the regex work. It holds only for patterns that themselves
            // ask for a quote, as all the ones below do.
            if (line.find('"') == std::string::npos)
                continue;
            for (std::sregex_iterator match(line.begin(), line.end(), wanted), end; match != end; ++match)
                found.push_back({entry.path().stem(), match->str(1)});
        }
    }
    // Callers loop over the result, so a pattern that matches nothing would let their tests pass
    // without checking a single name.
    EXPECT_FALSE(found.empty()) << pattern;
    return found;
}

/// What is loaded, beside the common images, when the code of a source file runs.
std::string atlasAtHand(const std::string& source) {
    const std::map<std::string, std::string> atlases{
        {"SpringLayer", "spring_layer.plist"},   {"WinterLayer", "winter_layer.plist"},
        {"HaloweenLayer", "autumn_layer.plist"}, {"StoreScene", "options_menu.plist"},
        {"OptionsScene", "options_menu.plist"},  {"ShopItem", "options_menu.plist"},
    };
    // A source that isn't listed may count on the common images only. A scene that starts to use
    // an atlas of its own needs an entry above.
    return atlases.contains(source) ? atlases.at(source) : "common_images.plist";
}

struct Resolution {
    const char* folder;
    float pixelsPerPoint;

    // GoogleTest finds this by argument-dependent lookup. It also supplies the ending of each
    // test's name through `PrintToStringParamName`, so a folder may hold only letters, digits and
    // underscores.
    friend void PrintTo(const Resolution& resolution, std::ostream* out) { *out << resolution.folder; }
};

class NamedAssetsTest : public EngineTest, public testing::WithParamInterface<Resolution> {
protected:
    // The parameter is already set when GoogleTest constructs the fixture, so `GetParam` works
    // here.
    NamedAssetsTest() { start(); }

    void start() {
        restartEngine();
        director().setContentScaleFactor(GetParam().pixelsPerPoint);
        // For the parameter "2x" the paths are "res/2x/", "res/" and "res/backgrounds/", so that
        // files kept once for all resolutions are found as well.
        files().setSearchPaths({"res/" + std::string(GetParam().folder) + "/", "res/", "res/backgrounds/"});
    }

    static void expectFrames(const std::string& atlas, const std::vector<std::string>& names) {
        spriteFrames().loadAtlas(atlas);
        for (const std::string& name : names)
            EXPECT_TRUE(spriteFrames().find(name)) << name << " is not in " << atlas;
        // Unloaded again so that the frames of one atlas can't vouch for names that are expected
        // in the next.
        spriteFrames().unloadAtlas(atlas);
    }
};

TEST_P(NamedAssetsTest, EveryQuotedFrameIsInAnAtlasThatIsLoadedWhereItIsUsed) {
    std::map<std::string, std::vector<std::string>> namesByAtlas;
    // Only a whole literal of word characters matches: "activeNavBar.png" does, while a name with
    // a slash or one pieced together from parts does not.
    for (const auto& [source, name] : mentions(R"re("(\w+\.png)")re"))
        if (source != "cardutils") // Its names are only the endings of those of the decks.
            namesByAtlas[atlasAtHand(source)].push_back(name);

    for (const auto& [atlas, names] : namesByAtlas) {
        // Loaded anew on each turn, because `expectFrames` unloads its atlas and that may be the
        // common one. The map is sorted, so "common_images.plist" comes before
        // "options_menu.plist", whose names may also be found among the common images.
        spriteFrames().loadAtlas("common_images.plist");
        expectFrames(atlas, names);
    }
}

TEST_P(NamedAssetsTest, EveryQuotedFileAndEveryEffectsShaderExists) {
    // The outer group takes the path together with its ending; the inner one only lists the
    // endings. Of the JSON files, just those ending in "_config.json" are looked for.
    for (const auto& [source, name] : mentions(R"re("([\w/-]+(\.plist|\.mp3|\.fnt|\.ttf|\.vert|_config\.json))")re"))
        EXPECT_TRUE(files().find(name)) << name << ", named in " << source;
    // The code names an effect without folder or ending, so `apply(sprite, "glow")` would ask for
    // "shaders/glow.frag".
    for (const Mention& effect : mentions(R"re(apply\(sprite, "(\w+)")re"))
        EXPECT_TRUE(files().find("shaders/" + effect.name + ".frag")) << effect.name;
}

TEST_P(NamedAssetsTest, EveryDeckIsCompleteInItsOwnAtlas) {
    Player& player = Player::getInstance();
    for (int deck = 1; deck <= nameutils::deckCount; ++deck) {
        // The names from `cardutils` follow the player's current deck, so it has to be set before
        // they are collected.
        player.preferenceInfo.deck = deck;
        player.playerItemInfo.decks = {deck};
        std::vector names{cardutils::getBgImageName(), cardutils::getBlankImageName()};
        // Counts through the values within each suit: card 0 is value 1 of type 0, card 12 value
        // 13 of type 0, card 13 value 1 of type 1, and card 51 value 13 of type 3.
        for (int card = 0; card < 52; ++card)
            names.push_back(cardutils::getFaceName(1 + card % 13, card / 13));
        expectFrames(nameutils::deckAtlas(deck), names);
    }
}

TEST_P(NamedAssetsTest, EverythingThatCanBePickedHasItsPicture) {
    expectFrames("common_images.plist", nameutils::avatars());
    expectFrames("options_menu.plist", nameutils::deckNames());
    expectFrames("options_menu.plist", nameutils::bgNames());

    TableBackground background(visibleSize());
    // Starts at 1, so background 0 is never asked for as a picture.
    for (int number = 1; number < nameutils::backgroundCount; ++number)
        background.showPicture(number);
}

// Frame names built from numbers escape the search for quoted names, so the sceneries are run
// instead. A minute of play reaches frames that are not asked for at the start.
TEST_P(NamedAssetsTest, TheSceneriesFindTheirNumberedFrames) {
    spriteFrames().loadAtlas("spring_layer.plist");
    scene().add<SpringLayer>();
    scene().add<HaloweenLayer>();
    scene().add<WinterLayer>();
    advance(60);
}

TEST_P(NamedAssetsTest, EveryTextAndNameCanBeWrittenInTheFontsOfItsLanguage) {
    for (const char* code : languageCodes) {
        SCOPED_TRACE(code);
        // Set before the restart and before the labels are made, so that fonts and texts are both
        // chosen for this language.
        language = code;
        start();
        Label bitmap(nameutils::getBMFont(), "");
        OutlineLabel outline(nameutils::getTTFFont(), 12, "");
        for (const std::string& key : Localization::keys()) {
            // The argument brings all ten digits into the texts that have room for a value.
            bitmap.setText(localize(key, "0123456789"));
            // Takes the text back from the first label, so both fonts are tried with exactly the
            // same string.
            outline.setText(bitmap.text());
        }
        // The names are tried in the bitmap font only.
        for (const auto& names : {texts::maleNames, texts::femaleNames})
            for (const std::string_view name : names)
                bitmap.setText(std::string(name));
    }
}

// The folder's name is not its scale: "2x" runs at 1.5 pixels per point and "3x" at 2.
INSTANTIATE_TEST_SUITE_P(At, NamedAssetsTest,
                         testing::Values(Resolution{"1x", 1}, Resolution{"2x", 1.5f}, Resolution{"3x", 2}),
                         testing::PrintToStringParamName());

} // namespace
} // namespace solitaire
