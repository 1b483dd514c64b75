// The player record's JSON form, and its file "player.json".
#pragma once

#include "core/PlayerRecord.h"

#include <optional>
#include <string>
#include <string_view>

namespace solitaire::playeroperations {

std::string createJsonObject(const PlayerRecord& record);
/// Nothing unless the text is a JSON object with "generalInfo". A member of the wrong type counts as absent.
std::optional<PlayerRecord> parse(std::string_view text);

/// The profile that a stored text holds, if any: a text of 100 bytes or fewer holds none.
std::optional<PlayerRecord> profileIn(std::string_view text);

/// The stored profile, if the file holds one. A file that holds something else, or cannot be read, is set aside; one
/// that holds what the profile's next save would not give back, such as a count that is a text, is kept beside it.
std::optional<PlayerRecord> player();
void store(std::string_view text);
/// The profile is not saved until the game ends, for the reason given.
void keepUnsaved(std::string_view why);
/// Whether what is stored reaches the disk: not while the file is left alone.
bool isKept();

} // namespace solitaire::playeroperations
