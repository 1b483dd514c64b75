// The game's texts, one file for each language. Labels are scaled by height alone, so a translation should be about
// as short as the English text. The fonts hold ASCII, each language's own letters, and the signs ¡¿«»’.
#pragma once

#include <span>
#include <string_view>

namespace solitaire::texts {

struct Text {
    std::string_view key;
    std::string_view value;
};

using Table = std::span<const Text>;

Table english();
Table turkish();
Table italian();
Table spanish();
Table german();
Table portuguese();
Table french();
Table indonesian();
Table russian();

} // namespace solitaire::texts
