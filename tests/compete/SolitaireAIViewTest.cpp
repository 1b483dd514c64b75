/*
 * Runs the rival's board in a scene of its own and watches it play by the harness clock. deal()
 * replaces the view and forgets earlier reports, so it comes before anything that uses board().
 * The fixture is also the view's delegate: final scores collect in `reportedScores`, and a lost
 * connection fails the test.
 */
#include "compete/SolitaireAIView.h"

#include "cards/Shuffle.h"
#include "core/Player.h"
#include "support/EngineHarness.h"
#include "support/HintPlay.h"

#include <algorithm>

namespace solitaire {
namespace {

using testing::ElementsAre;

class OpponentTest : public EngineTest, public SolitaireAIViewDelegate {
public:
    void deal(std::vector<int> order) {
        if (view)
            view->removeFromParent();
        reportedScores.clear();
        view = &scene().add<SolitaireAIView>(Rect{5, 10, 345, 162});
        view->delegate = this;
        view->initInterface(GameType::Duel, std::move(order));
    }

    const CardManager& board() const { return view->cardManager(); }

    // Measures from the call to the next change of the move counter, so calls made back to back
    // give the pauses between moves. A wait of more than 5 seconds fails the test.
    float secondsToNextMove() {
        const auto start = now;
        const int moves = board().move();
        EXPECT_TRUE(advanceUntil([&] { return board().move() != moves; }, 5));
        return std::chrono::duration<float>(now - start).count();
    }

    std::vector<CardInterface*> shownCards() const {
        auto cards = findAll<CardInterface>();
        std::erase_if(cards, [](const CardInterface* card) { return !card->isVisible(); });
        return cards;
    }

    void aiFinishedGame(int score) override { reportedScores.push_back(score); }
    void lostConnection() override { ADD_FAILURE(); }

    SolitaireAIView* view = nullptr;
    std::vector<int> reportedScores;
};

TEST_F(OpponentTest, EndsEveryDealWithOneReportAndShowsOnlyTheTopsOfItsFountainsOnTheWay) {
    int solved = 0;
    int takenBack = 0;
    constexpr int deals = 20;
    for (int seed = 1; seed <= deals; ++seed) {
        deal(dealOrder(seed));
        EXPECT_THAT(shownTexts(), ElementsAre("Score: 0", "Move: 0", "0:00"));
        // `cardsUp` outlives each pass: it holds the count of the previous step until it is moved
        // to `before` and counted anew. A fall, say from 7 to 6, means that the rival took a card
        // back from a fountain.
        for (std::size_t cardsUp = 0; view->isActive(); step(0.25f)) {
            std::vector<CardInterface*> tops;
            const std::size_t before = std::exchange(cardsUp, 0);
            for (const std::size_t fountain : piles::fountains) {
                tops.push_back(board().lines()[fountain].back()->interface.get());
                cardsUp += board().lines()[fountain].size();
            }
            takenBack += cardsUp < before;
            ASSERT_THAT(shownCards(), testing::UnorderedElementsAreArray(tops)) << seed;
            // Bounds the loop, so that a deal that does not end fails instead of hanging.
            ASSERT_LT(board().time(), 1200) << seed;
        }
        solved += board().isWon();
        const int score = board().score();
        // The game has already ended here, and stopping it as well must not bring a second report.
        view->noHint();
        advance(12);
        EXPECT_THAT(reportedScores, ElementsAre(score)) << seed;
        EXPECT_THAT(shownTexts(), ElementsAre("Score: " + std::to_string(score)));
        EXPECT_THAT(shownCards(), testing::IsEmpty());
    }
    // The twenty deals must include both endings and a card taken back, or the checks above would
    // not have covered them.
    EXPECT_GT(solved, 0);
    EXPECT_LT(solved, deals);
    EXPECT_GT(takenBack, 0);
}

TEST_F(OpponentTest, MakesNoMoveOnceItsHostHasStoppedIt) {
    // The first move comes after about 2.5 seconds, so one stop falls before it and the other in
    // the middle of play.
    for (const float stoppedAfter : {1.0f, 30.0f}) {
        deal(firstGameOrder());
        advance(stoppedAfter);
        view->noHint();
        const SavedBoard stopped = board().snapshot();
        advance(12);
        EXPECT_EQ(board().move(), stopped.moves);
        EXPECT_EQ(board().time(), stopped.times);
        EXPECT_THAT(reportedScores, ElementsAre(stopped.score));
        EXPECT_THAT(findAll<Label>(view).front()->position(), isNear(view->contentSize().center()));
    }
}

TEST_F(OpponentTest, ThinksLongerAgainstABeginner) {
    Player& player = Player::getInstance();
    // The extra pause shrinks by 0.05 seconds for each game in the sum of the five counts: one of
    // each makes 5 games and 0.8 - 0.25 = 0.55, three of each make 15 and 0.05. It stops at zero.
    for (const auto& [gamesOfEachMode, extra] : {std::pair{0u, 0.8f}, {1u, 0.55f}, {3u, 0.05f}, {900u, 0.0f}}) {
        player.duelInfo.matchPlayed = player.singleInfo.matchPlayed = player.tripleInfo.matchPlayed =
            player.winningDealInfo.matchPlayed = player.tournamentInfo.tournamentPlayed = gamesOfEachMode;
        seedRandom(1);
        deal(firstGameOrder());
        // The opening wait is the same for beginners and veterans, so it is taken out before the
        // pauses are sampled.
        EXPECT_NEAR(secondsToNextMove(), 2.5f, 0.04f);
        std::vector<float> pauses(60);
        std::ranges::generate(pauses, [this] { return secondsToNextMove(); });
        EXPECT_NEAR(std::ranges::min(pauses), 0.9f + extra, 0.06f);
        EXPECT_NEAR(std::ranges::max(pauses), 2.03f + extra, 0.06f);
    }
}

TEST_F(OpponentTest, KeepsItsCountersOnTheScreenAndApartInEveryLanguage) {
    for (const char* code : {"en", "tr", "it", "es", "de", "pt", "fr", "id", "ru"}) {
        language = code;
        // The old view goes with the old engine, and deal() would otherwise try to remove it.
        view = nullptr;
        restartEngine();
        deal(firstGameOrder());
        // Sets long counters directly, without playing up to them; 284 seconds make 4:44.
        board().delegate->scoreChanged(444);
        board().delegate->movesChanged(144);
        board().delegate->timesChanged(284);
        float taken = 0;
        // Each label must begin to the right of where the one before it ended, and the first to
        // the right of the screen's left edge.
        for (const Label* counter : findAll<Label>()) {
            EXPECT_GT(counter->worldBox().x, taken) << counter->text();
            taken = counter->worldBox().right();
        }
    }
}

TEST_F(OpponentTest, LetsTouchesOnItsCardsThrough) {
    deal(firstGameOrder());
    ASSERT_TRUE(advanceUntil([this] { return board().lines()[0].size() > 2; }, 300));
    advance(0.5f);
    int touches = 0;
    scene().listenForTouches({.began = [&touches](const Touch&) { return ++touches > 0; }});
    tap(*board().lines()[0].back()->interface);
    EXPECT_EQ(touches, 1);
}

} // namespace
} // namespace solitaire
