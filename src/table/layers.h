// The z-orders of the table's children, from the back. Resting cards take those from 0 to 259; popups have their own.
#pragma once

namespace solitaire::layers {

constexpr int hurryText = 1;
constexpr int infoText = 100;
/// Added to a card's resting z-order while it travels.
constexpr int slidingCards = 400;
constexpr int scoreboard = 1000;
constexpr int stockPad = 2000;
constexpr int centredExit = 3000;
constexpr int optionsShade = 9999;
constexpr int scoreDifference = 10000;
constexpr int celebratingCards = 10000;
constexpr int waterfallCopies = 13000;
constexpr int winScreen = 4999999;
constexpr int busyOverlay = 5000000;

} // namespace solitaire::layers
