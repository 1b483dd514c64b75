// The whole game, entered through the menu as a player does, for the tests of duels and tournaments.
#pragma once

#include "compete/TournamentObject.h"
#include "support/TablePlay.h"

namespace solitaire {

class MatchFixture : public GameTest {
public:
    static constexpr std::uint64_t startingChips = 10'000;

    MatchFixture();

    /// A deal in which neither side can score for its first twenty moves.
    static std::vector<int> barrenDeal();
    static TournamentObject& tournament() { return TournamentObject::getInstance(); }
    GameScene& table() const { return play.table(); }
    SolitaireAIView& rival() const { return *table().aiView(); }

    /// From the menu through the bet popup, to the table or the bracket.
    void enter(GameType type, int stake);
    /// Puts a known deal in place of the one that was found, for the same stake.
    void redeal(std::vector<int> order);
    void await(std::string_view text, float limitSeconds = 60);

    void concede() { tapSprite("btn_concede.png"); }
    void letRivalScore();
    /// Waits for the table, and plays its match up to the result.
    void playMatch(bool toWin);

    int timesFailed(GameType type) const;

    TablePlay play{*this};
};

} // namespace solitaire
