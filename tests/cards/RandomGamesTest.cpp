/*
 * Plays a hundred seeded games of blind moves, with hints mixed in to keep them going, and looks
 * for an inconsistency after each turn. Now and then a game is saved, read back and continued from
 * what was read, so later turns also test the loaded board. Games that are not won are undone to
 * their deal.
 */
#include "cards/BoardFixture.h"
#include "cards/Shuffle.h"

namespace solitaire {
namespace {

template <class Element>
const Element& oneOf(const std::vector<Element>& elements) {
    // The upper bound is included, so the vector must not be empty.
    return elements[randomInt(0, static_cast<int>(elements.size()) - 1)];
}

class RandomGames : public BoardTest {
public:
    /// Hints keep the game going; the rest is blind, and mostly refused.
    void playAnything() {
        CardInterface& anyTop = *oneOf(board->lines()).back()->interface;
        CardInterface& anyCard = *oneOf(board->cards())->interface;
        // Six and seven both fall to the default, so a quarter of the turns follow hints.
        switch (randomInt(0, 7)) {
        case 0: board->cardClicked(anyCard); break;
        case 1: board->cardClicked(anyTop); break;
        case 2: drop(anyCard); break;
        case 3: drop(anyTop); break;
        case 4: board->distroCardPressed(); break;
        case 5: board->undo(); break;
        default: playByHints(*board, 2);
        }
    }

    void drop(CardInterface& dropped) {
        dropped.setPosition(oneOf(board->lines()).back()->interface->position() + Vec2{20, 0});
        board->checkMoveForCard(dropped);
    }

    void expectSavingToChangeNothing() {
        const SavedBoard before = board->snapshot();
        const auto pilesBefore = allPiles();
        // value() throws if the saved text is refused, which fails the test.
        restore(readText(savedText(before)).value());

        const SavedBoard after = board->snapshot();
        EXPECT_EQ(allPiles(), pilesBefore);
        EXPECT_EQ(
            std::tie(after.gameType, after.scoringType, after.score, after.moves, after.times, after.initQueue),
            std::tie(before.gameType, before.scoringType, before.score, before.moves, before.times, before.initQueue));
        EXPECT_EQ(after.history, before.history);
    }
};

TEST_F(RandomGames, StayConsistentSurviveSavingAndUndoToTheirDeal) {
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
        SCOPED_TRACE(seed);
        seedRandom(seed);
        deal(dealOrder(seed), seed % 2 == 0 ? GameType::DrawOne : GameType::DrawThree);
        const auto dealt = allPiles();

        for (int turn = 0; turn < 200 && !board->isWon(); ++turn) {
            if (randomInt(1, 20) == 1) {
                step(0.25f);
                expectSavingToChangeNothing();
            }
            playAnything();
            ASSERT_EQ(board->findInconsistency(), std::nullopt) << "turn " << turn;
        }
        if (board->isWon())
            continue;

        // Counts the entries of the history and not the moves, because an undo adds to the move
        // count. Won games were skipped above, as a won board no longer undoes.
        for (std::size_t moves = board->snapshot().history.size(); moves > 0; --moves)
            board->undo();
        EXPECT_EQ(allPiles(), dealt);
    }
}

} // namespace
} // namespace solitaire
