/*
 * Looks up colours in tables that have one row for each use and one column for each theme. Most
 * functions pass their row to `current`, which takes the column from the player's preference at
 * every call, so a colour already handed out does not follow a later change of theme. A further
 * theme needs a larger `Themed` and a value in every row.
 */
#include "core/colorutils.h"

#include "core/Player.h"

#include <array>

namespace solitaire::colorutils {
namespace {

/// One colour in each of the themes.
using Themed = std::array<Color, 4>;

// clang-format off
//                            teal               dark grey          green              red
constexpr Themed background{{{3, 107, 107},     {40, 40, 40},      {33, 107, 53},     {107, 33, 53}}};
// Brighter than the background, save for the dark grey: the teal has 127 where the background has
// 107.
constexpr Themed swatch    {{{3, 127, 127},     {40, 40, 40},      {33, 127, 53},     {127, 33, 53}}};
constexpr Themed popup     {{{1, 156, 155},     {53, 53, 53},      {3, 136, 3},       {136, 3, 3}}};
constexpr Themed backdrop  {{{18, 52, 86, 195}, {18, 18, 18, 195}, {18, 86, 18, 195}, {86, 18, 18, 195}}};
constexpr Themed header    {{{10, 71, 73, 233}, {11, 11, 11, 195}, {10, 71, 11, 195}, {71, 10, 11, 195}}};
constexpr Themed switchBack{{{0, 110, 110},     {80, 80, 80},      {13, 90, 13},      {90, 13, 13}}};
constexpr Themed switchPad {{{4, 57, 57},       {160, 160, 160},   {23, 130, 23},     {130, 23, 23}}};
// clang-format on

Color inTheme(const Themed& colors, int skin) {
    // A negative number becomes a huge index here, so the one comparison below sends both -1 and 4
    // to teal.
    const auto index = static_cast<std::size_t>(skin);
    return index < colors.size() ? colors[index] : colors.front();
}

Color current(const Themed& colors) {
    return inTheme(colors, Player::getInstance().preferenceInfo.skin);
}

} // namespace

Color appBGColor() {
    return current(background);
}

Color appPopUpBGColor() {
    return current(popup);
}

Color baseComponentColor() {
    return current(backdrop);
}

Color simpleHeaderColor() {
    return current(header);
}

Color switchBackColor() {
    return current(switchBack);
}

Color switchPadColor() {
    return current(switchPad);
}

Color getSkinColor(int skin) {
    // Takes the theme asked for, not the player's own, so that all themes can be shown side by
    // side.
    return inTheme(swatch, skin);
}

} // namespace solitaire::colorutils
