// The strip along the top of the table, with the score, the moves and the time.
#pragma once

#include "engine/Engine.h"
#include "services/Prelude.h"

namespace solitaire {

class Scoreboard {
public:
    /// Starts at zero. Its figures go by the height of a card.
    Scoreboard(Node& table, float cardHeight);

    void showScore(int score);
    void showMoves(int moves);
    void showTime(int seconds);
    /// Floats a gain up from the score, and a loss down.
    void showDifference(int difference);

private:
    Label& addColumn(int column) const;
    void write(Label& label, std::string text) const;

    Node& table_;
    float cardHeight_;
    Label& score_;
    Label& moves_;
    Label& time_;
};

} // namespace solitaire
