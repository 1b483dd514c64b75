/*
 * Translates the player's record to and from JSON and keeps that text in one file. The tables pair
 * each key with a member and serve both directions, so a counter added to its table is read and
 * written alike. `player` reads the file and judges it through `profileIn` and `parse`;
 * `createJsonObject` makes the text that `store` writes. Whether a save reaches the file is
 * decided by FileOperation, which `keepUnsaved` and `isKept` pass on to.
 */
#include "core/playeroperations.h"

#include "core/FileOperation.h"
#include "engine/io/Json.h"
#include "services/stringhelper.h"

#include <algorithm>
#include <array>
#include <limits>

namespace solitaire::playeroperations {
namespace {

constexpr std::string_view fileName = "player.json";
constexpr bool scrambled = true;
/// A stored text of this many bytes, or fewer, is no profile.
constexpr std::size_t longestStub = 100;

/// One member of the file, and where it is kept. The tables are in the order of writing.
template <class Record, class Value>
struct Field {
    std::string_view key;
    // A pointer to a member: `record.*member` reaches the value in whichever record is being read
    // or written.
    Value Record::*member;
};

template <class Record>
using Counters = std::array<Field<Record, std::uint32_t>, 5>;

// The keys are the spelling in stored files. Under a changed key, counts stored before would no
// longer be found and would read as 0.
constexpr Counters<PlayerStatInfo> statCounters{{
    {"matchPlayed", &PlayerStatInfo::matchPlayed},
    {"matchWon", &PlayerStatInfo::matchWon},
    {"bestScore", &PlayerStatInfo::bestScore},
    {"bestTime", &PlayerStatInfo::bestTime},
    {"bestMove", &PlayerStatInfo::bestMove},
}};

constexpr Counters<PlayerTournamentInfo> tournamentCounters{{
    {"tournamentPlayed", &PlayerTournamentInfo::tournamentPlayed},
    {"tournamentFirst", &PlayerTournamentInfo::tournamentFirst},
    {"tournamentSecond", &PlayerTournamentInfo::tournamentSecond},
    {"totalChipPaid", &PlayerTournamentInfo::totalChipPaid},
    {"totalChipGained", &PlayerTournamentInfo::totalChipGained},
}};

// `dailyChallengeInfo` has the same counters but is handled apart, as it is written after the
// tournaments.
constexpr std::array<Field<PlayerRecord, PlayerStatInfo>, 4> modes{{
    {"duelInfo", &PlayerRecord::duelInfo},
    {"singleInfo", &PlayerRecord::singleInfo},
    {"tripleInfo", &PlayerRecord::tripleInfo},
    {"winningDealInfo", &PlayerRecord::winningDealInfo},
}};

constexpr std::array<Field<PlayerItemInfo, std::vector<int>>, 3> itemLists{{
    {"skins", &PlayerItemInfo::skins},
    {"decks", &PlayerItemInfo::decks},
    {"backgrounds", &PlayerItemInfo::backgrounds},
}};

// Reading

/// A count: a whole number, or a text that begins with one. A count below zero, a fraction or anything else is 0.
std::uint64_t readCount(Json json) {
    // "12 chips" counts as 12, and "-5" is raised to 0 before the cast, which would otherwise make
    // it a huge count.
    if (const auto text = json.asString())
        return static_cast<std::uint64_t>(std::max(stringhelper::leadingInt(*text).value_or(0), 0));
    return json.asUnsigned().value_or(0);
}

int readInt(Json json) {
    return static_cast<int>(json.asBits().value_or(0));
}

template <class Record>
Record readCounters(Json json, const Counters<Record>& counters) {
    Record record;
    for (const auto& counter : counters)
        // A count beyond what the record holds stops at the most, rather than starting again from 0.
        record.*counter.member = static_cast<std::uint32_t>(
            std::min<std::uint64_t>(readCount(json[counter.key]), std::numeric_limits<std::uint32_t>::max()));
    return record;
}

PlayerGeneralInfo readGeneralInfo(Json json) {
    PlayerGeneralInfo defaults;
    // A general part that is no object gives a new player's values, with 400 chips. In an object,
    // a missing name or avatar gets its default, but a missing chip count reads as 0.
    if (!json.isObject())
        return defaults;
    return {.chip = readCount(json["chip"]),
            .name = json["name"].asString().value_or(defaults.name),
            .avatarName = json["avatarName"].asString().value_or(defaults.avatarName)};
}

std::vector<int> readItemList(Json json) {
    // An element that holds no number is left out; read as 0, it would add item 0 to what the
    // player owns.
    std::vector<int> items;
    for (const Json item : json.elements())
        if (item.asBits())
            items.push_back(readInt(item));
    return items;
}

PlayerItemInfo readItems(Json json) {
    // More than a default: while the settings cannot be read, this fallback also calls
    // `keepUnsaved`, so parsing a text can stop the saves. The same goes for the preferences.
    if (!json.isObject())
        return PlayerItemInfo::fromUserDefaults();
    // Each list is replaced whole, free items included: what the file lists is what the player
    // owns.
    PlayerItemInfo items;
    for (const auto& list : itemLists)
        items.*list.member = readItemList(json[list.key]);
    return items;
}

PlayerPreferenceInfo readPreferences(Json json) {
    if (!json.isObject())
        return PlayerPreferenceInfo::fromUserDefaults();
    // Inside an object, a missing member is off or 0, not what a new player has. Sound is then
    // off, and the deck is 0, which `Player::selectedDeck` shows as deck 2.
    return {.sound = json["sound"].asBool().value_or(false),
            .leftHanded = json["leftHanded"].asBool().value_or(false),
            .deck = readInt(json["deck"]),
            .skin = readInt(json["skin"]),
            .background = readInt(json["background"])};
}

// Writing

template <class Record>
void writeCounters(JsonWriter& json, const Record& record, const Counters<Record>& counters) {
    json.object([&] {
        for (const auto& counter : counters)
            json.member(counter.key, record.*counter.member);
    });
}

void writeGeneralInfo(JsonWriter& json, const PlayerGeneralInfo& info) {
    json.object([&] {
        json.member("chip", info.chip);
        json.member("name", info.name);
        json.member("avatarName", info.avatarName);
    });
}

void writeItemList(JsonWriter& json, const std::vector<int>& items) {
    json.array([&] {
        for (const int item : items)
            json.value(item);
    });
}

void writeItems(JsonWriter& json, const PlayerItemInfo& items) {
    json.object([&] {
        for (const auto& list : itemLists)
            writeItemList(json.key(list.key), items.*list.member);
    });
}

void writePreferences(JsonWriter& json, const PlayerPreferenceInfo& preferences) {
    json.object([&] {
        json.member("sound", preferences.sound);
        json.member("leftHanded", preferences.leftHanded);
        // The file has the skin before the deck, unlike the record. Reading goes by key, so the
        // order does not matter there.
        json.member("skin", preferences.skin);
        json.member("deck", preferences.deck);
        json.member("background", preferences.background);
    });
}

} // namespace

std::string createJsonObject(const PlayerRecord& record) {
    JsonWriter json;
    // `key` hands back the writer, so each function below adds its part as the value of the key
    // just named.
    json.object([&] {
        writeGeneralInfo(json.key("generalInfo"), record.generalInfo);
        for (const auto& mode : modes)
            writeCounters(json.key(mode.key), record.*mode.member, statCounters);
        writeCounters(json.key("tournamentInfo"), record.tournamentInfo, tournamentCounters);
        writeCounters(json.key("dailyChallengeInfo"), record.dailyChallengeInfo, statCounters);
        writeItems(json.key("playerItemInfo"), record.playerItemInfo);
        writePreferences(json.key("preferenceInfo"), record.preferenceInfo);
    });
    return json.text();
}

std::optional<PlayerRecord> parse(std::string_view text) {
    const JsonDocument document(text);
    const Json root = document.root();
    // The one part that a profile must have. Without the others, counters start at 0, and items
    // and preferences come from the settings.
    if (!root["generalInfo"].exists())
        return std::nullopt;

    PlayerRecord record;
    record.generalInfo = readGeneralInfo(root["generalInfo"]);
    for (const auto& mode : modes)
        record.*mode.member = readCounters(root[mode.key], statCounters);
    record.tournamentInfo = readCounters(root["tournamentInfo"], tournamentCounters);
    record.dailyChallengeInfo = readCounters(root["dailyChallengeInfo"], statCounters);
    record.playerItemInfo = readItems(root["playerItemInfo"]);
    record.preferenceInfo = readPreferences(root["preferenceInfo"]);
    return record;
}

std::optional<PlayerRecord> profileIn(std::string_view text) {
    // A text of 100 bytes is turned down unparsed; one of 101 goes on to `parse`.
    return text.size() > longestStub ? parse(text) : std::nullopt;
}

std::optional<PlayerRecord> player() {
    const auto file = FileOperation::readStored(fileName, scrambled);
    auto stored = profileIn(file.text);
    // The record is turned back into text to show what a save would write now. Members of the file
    // that the tables and readers above do not know are not in the record, so a save would drop
    // them.
    if (stored)
        FileOperation::keepWhatASaveWouldLose(fileName, file, createJsonObject(*stored));
    else
        FileOperation::setAside(fileName, file);
    FileOperation::leaveAloneIfBlocked(fileName);
    return stored;
}

void store(std::string_view text) {
    // The text is written as given. `Player::updatePlayerInfo` parses it beforehand, and
    // `Player::save` passes what `createJsonObject` has made.
    FileOperation::writeToFile(fileName, text, scrambled);
}

void keepUnsaved(std::string_view why) {
    FileOperation::leaveAlone(fileName, why);
}

bool isKept() {
    return FileOperation::isKept(fileName);
}

} // namespace solitaire::playeroperations
