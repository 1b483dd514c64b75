// What a ".font" file asks for: a typeface, its size and the characters to take from it.
#pragma once

#include "Files.h"

#include <set>

namespace assetbuilder {

struct FontRecipe {
    fs::path source;
    fs::path typeface;
    double lineHeight = 0; ///< In points.
    double em = 0;         ///< In points.
    std::vector<std::string> features;
    std::set<char32_t> characters;
};

FontRecipe readFontRecipe(const fs::path& source, const fs::path& typefaceFolder);

} // namespace assetbuilder
