// The picture of a tournament: a box for every slot, the lines between them, the trophy and the versus signs.
#pragma once

#include "compete/TournamentObject.h"
#include "compete/UserBox.h"

#include <array>

namespace solitaire {

class BracketView final : public Layer {
public:
    /// It covers the screen and lays itself out in the content rectangle.
    explicit BracketView(Rect contentRect) : contentRect_(contentRect) {}

    /// Flies the eight entrants in.
    void placeEntrants(const std::vector<Contestant>& players, TournamentState stage);
    /// Adds the later rounds with the lines that lead to them.
    void placeLines(const std::vector<Contestant>& players, TournamentState stage);
    /// It holds the champion, or a question mark while there is none. The other finalist turns grey.
    void placeTrophy(const std::vector<Contestant>& players, TournamentStatus status);
    /// Slides a V and an S together between the two sides of every match of the stage.
    void showVersus(TournamentState stage);

    /// Null until the slot has been placed.
    UserBox* box(std::size_t slot) const { return boxes_.at(slot); }

private:
    Vec2 at(Vec2 share) const { return contentRect_.at(share.x, share.y); }
    UserBox& addBox(std::size_t slot, const Contestant& player, TournamentState stage);
    void drawLine(Vec2 from, Vec2 to);
    void slideLetter(std::string_view frame, Vec2 from, float toAcross);

    Rect contentRect_;
    std::array<UserBox*, bracket::slotCount> boxes_{};
};

} // namespace solitaire
