// Fixed names: of preview images, avatars, fonts, and of the simulated opponents.
#pragma once

#include "services/Prelude.h"

#include <string>
#include <string_view>
#include <vector>

namespace solitaire::nameutils {

/// Decks count from 1, backgrounds from 0.
constexpr int deckCount = 5;
constexpr int backgroundCount = 13;

/// The preview images, in the order of the items' numbers.
std::vector<std::string> deckNames();
std::vector<std::string> bgNames();
std::string deckAtlas(int deck);

const std::vector<std::string>& avatars();
/// The avatar of that name, or the first of the list: a stored profile may name any image.
const std::string& avatarOrFirst(std::string_view name);

/// A first name, drawn at random.
std::string getMaleName();
std::string getFemaleName();

/// The bitmap font and the outline font of the current language.
const std::string& getBMFont();
const std::string& getTTFFont();
/// The outline font's size for the classes 0 to 3; 0 for any other.
float getFontSizeForClass(int sizeClass);

} // namespace solitaire::nameutils
