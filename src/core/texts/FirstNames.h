// The first names of the simulated opponents: Turkish and English, mixed.
#pragma once

#include <array>
#include <string_view>

namespace solitaire::texts {

using FirstNames = std::array<std::string_view, 300>;

extern const FirstNames maleNames;
extern const FirstNames femaleNames;

} // namespace solitaire::texts
