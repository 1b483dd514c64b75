// The order of the cards in a player's very first Draw One game.
#pragma once

#include <string_view>

namespace solitaire {

constexpr std::string_view firstGameDeal = "1,24,5,34,11,50,42,25,47,31,21,52,9,7,27,35,26,43,37,48,13,38,16,23,33,41,"
                                           "3,51,30,20,19,8,36,40,6,15,49,45,17,46,32,2,22,4,39,14,29,12,44,18,28,10";

} // namespace solitaire
