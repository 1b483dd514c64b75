// Plays the table that is showing as a player does: through touches alone.
#pragma once

#include "cards/Rules.h"
#include "cards/cardutils.h"
#include "support/GameHarness.h"
#include "support/HintPlay.h"
#include "table/GameScene.h"

#include <span>

namespace solitaire {

class TablePlay {
public:
    enum class Touches { Taps, Drags };

    explicit TablePlay(GameHarness& game, Touches touches = Touches::Taps) : game_(game), touches_(touches) {}

    GameScene& table() const { return *game_.screen<GameScene>(); }
    CardManager& board() const { return table().cardManager(); }
    TableGeometry geometry() const { return {table().contentSize(), GameHarness::player().preferenceInfo.leftHanded}; }

    /// The finder's play of this table's deal, from its start.
    std::vector<Place> steps() const {
        return finderSteps(board().initQueue(), board().gameType() == GameType::DrawThree ? 3 : 1);
    }

    void waitForDeal() const { game_.advance(1.3f); }
    /// Long enough for every slide and flip.
    void settle() const { game_.advance(0.4f); }

    /// A point of the card that shows, whatever lies on it.
    Vec2 gripOf(Place place) const { return spriteAt(board(), place).boundingBox().at(0.5f, 0.9f); }
    void pressStock() const { game_.tap(geometry().stockBox().center()); }

    /// Plays one step and lets the cards settle. The test fails, and this is false, if no move came of it.
    bool play(Place step) const {
        const int before = board().move();
        if (step.pile == piles::stock)
            pressStock();
        else if (touches_ == Touches::Taps)
            game_.tap(gripOf(step));
        else
            dragToTarget(step);
        const bool moved = board().move() == before + 1;
        EXPECT_TRUE(moved) << "move " << before + 1 << ", from pile " << step.pile << " index " << step.index;
        settle();
        return moved;
    }

    /// Stops early when the player's game is over.
    void play(std::span<const Place> plan) const {
        for (const Place step : plan)
            if (!game_.screen<GameScene>() || table().gameState().gameOver || !play(step))
                return;
    }

    /// Waits for a fresh deal and plays the finder's first steps, by default all of them: about 0.43 s each by taps.
    void playFromDeal(std::size_t mostSteps = SIZE_MAX) const {
        const auto plan = steps();
        waitForDeal();
        play(std::span(plan).first(std::min(mostSteps, plan.size())));
    }

    /// Waits for a fresh deal and plays until auto-complete is offered.
    void playUntilAutoComplete() const {
        waitForDeal();
        for (const Place step : steps())
            if (game_.findSprite("bttn_auto_complete.png") || !play(step))
                return;
    }

    /// Every card has the place, size, face and order that its pile says, and shows unless it is buried.
    void expectCardsAtRest() const {
        EXPECT_EQ(board().findInconsistency(), std::nullopt);
        for (std::size_t pile = 0; pile < piles::count; ++pile) {
            const Pile& entries = board().lines()[pile];
            const auto open = static_cast<std::size_t>(std::ranges::count_if(entries, &Card::isOpen));
            const auto spots = geometry().spotsOf(pile, entries.size(), entries.size() - open);
            const std::size_t showing = piles::isSlot(pile) ? entries.size() : pile == piles::waste ? 3 : 1;
            for (std::size_t index = 0; index < entries.size(); ++index) {
                SCOPED_TRACE(testing::Message() << "pile " << pile << " index " << index);
                expectAtRest(*entries[index], spots[index], index + showing >= entries.size());
            }
        }
    }

private:
    /// Drops the card where a tap would send it, so that both ways play the same game.
    void dragToTarget(Place from) const {
        const auto target = rules::tapTarget(board().lines(), from);
        if (!target)
            return;
        const Vec2 grip = gripOf(from);
        const Vec2 way = board().lines()[*target].back()->interface->position() - spriteAt(board(), from).position();
        // A card ignores the finger's first two moves.
        const Vec2 tremble{0, -2};
        game_.press(grip);
        game_.dragTo(grip + tremble, 2);
        game_.dragTo(grip + tremble + way);
        game_.release();
    }

    void expectAtRest(const Card& card, const CardSpot& spot, bool mustShow) const {
        const CardInterface& sprite = *card.interface;
        EXPECT_THAT(sprite.position(), isNear(spot.position));
        EXPECT_THAT(sprite.boundingBox().size(), isNear(geometry().cardSize()));
        EXPECT_EQ(sprite.zOrder(), spot.zOrder);
        EXPECT_TRUE(sprite.isVisible() || !mustShow);
        if (card.isPlaceholder())
            return;
        EXPECT_EQ(sprite.imageName(),
                  card.isOpen() ? cardutils::getFaceName(card.value, card.type) : cardutils::getBgImageName());
    }

    GameHarness& game_;
    Touches touches_;
};

} // namespace solitaire
