// Reads the game's files as another program would: straight from the disk, with the scrambler written out here, so
// that a test learns nothing from the code that wrote them.
#pragma once

#include <rapidjson/document.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace solitaire::stored {

/// Belongs to the file format, like the names.
constexpr std::array<unsigned char, 6> scrambleKey{0x5B, 0x20, 0x6E, 0x17, 0x49, 0x33};
constexpr const char* profileName = "\\player.json";
constexpr const char* savedGameName = "\\savedGame.json";
constexpr const char* defaultsName = "defaults.json";

/// Nothing when there is no such file.
inline std::optional<std::string> readRaw(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

inline std::string unscramble(std::string text) {
    for (std::size_t index = 0; index < text.size(); ++index)
        text[index] =
            static_cast<char>(static_cast<unsigned char>(text[index]) ^ scrambleKey[index % scrambleKey.size()]);
    return text;
}

/// A scrambled file's text, or nothing when there is no such file.
inline std::optional<std::string> readScrambled(const std::string& path) {
    auto text = readRaw(path);
    if (text)
        *text = unscramble(std::move(*text));
    return text;
}

/// Null when there is no such member, or the value is no object.
inline const rapidjson::Value* member(const rapidjson::Value& object, const char* name) {
    if (!object.IsObject())
        return nullptr;
    const auto found = object.FindMember(name);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

} // namespace solitaire::stored
