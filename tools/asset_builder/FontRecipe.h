// What a ".font" file asks for: a typeface, its size and the characters to take from it.
#pragma once

#include "Files.h"

#include <set>

namespace assetbuilder {

inline constexpr char32_t noBreakSpace = 0xA0;

struct FontRecipe {
    fs::path source;
    fs::path typeface;
    double lineHeight = 0; ///< In points.
    double em = 0;         ///< In points.
    double space = 0;      ///< The width between words, in points.
    double shadow = 0;     ///< How far it falls, in points.
    std::vector<std::string> features;
    std::set<char32_t> characters;
    std::set<char32_t> reduced; ///< Small capitals that are drawn from their capitals.
};

FontRecipe readFontRecipe(const fs::path& source, const fs::path& typefaceFolder);

} // namespace assetbuilder
