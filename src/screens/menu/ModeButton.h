// The five mode buttons: where they lie and what is written under them, on the menu and in the fee preview. The
// profile's tabs follow them.
#pragma once

#include "core/GameType.h"
#include "engine/base/Geometry.h"
#include "screens/menu/MenuTag.h"
#include "services/Prelude.h"

#include <array>
#include <string_view>

namespace solitaire {

struct ModeRow {
    // Shares of the content's width.
    float drop; ///< Below the first row.
    float side;
    // Shares of the side.
    float titleHeight;
    float titleDrop;
    float captionHeight;
};

constexpr ModeRow classicRow{
    .drop = 0, .side = 0.3125f, .titleHeight = 0.14f, .titleDrop = 0.5f, .captionHeight = 0.15f};
constexpr ModeRow onlineRow{
    .drop = 0.54f, .side = 0.2f, .titleHeight = 0.27f, .titleDrop = 0.8f, .captionHeight = 0.2f};

/// The middle of a row's button at this share of the content's width.
constexpr Vec2 placeInRow(const ModeRow& row, float across, Rect content) {
    return content.at(across, 0.55f) - Vec2{0, row.drop * content.width};
}

struct ModeButton {
    MenuTag tag;
    GameType type;
    std::string_view frame;
    std::string_view titleKey;
    ModeRow row;
    float across;
    std::string_view fee; ///< The lowest; empty for a free game.
    std::string_view reward;

    constexpr Vec2 center(Rect content) const { return placeInRow(row, across, content); }
    constexpr float side(Rect content) const { return row.side * content.width; }
};

// clang-format off
/// In the order of their tags.
constexpr std::array<ModeButton, 5> modeButtons{{
    {MenuTag::DrawOne,     GameType::DrawOne,     "btn_draw_one.png",     "GT_D1",   classicRow, 0.3f, "",   "25"},
    {MenuTag::DrawThree,   GameType::DrawThree,   "btn_draw_three.png",   "GT_D3",   classicRow, 0.7f, "",   "40"},
    {MenuTag::WinningDeal, GameType::WinningDeal, "btn_winning_deal.png", "GT_WD",   onlineRow,  0.2f, "",   "50"},
    {MenuTag::Duel,        GameType::Duel,        "btn_duel.png",         "GT_DUEL", onlineRow,  0.5f, "50", "2x"},
    {MenuTag::Tournament,  GameType::Tournament,  "btn_tournament.png",   "GT_TOUR", onlineRow,  0.8f, "50", "8x"},
}};
// clang-format on

} // namespace solitaire
