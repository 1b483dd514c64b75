// A board with an owner that lays its sprites out on a plain grid and notes every report.
#pragma once

#include "cards/CardManager.h"
#include "support/EngineHarness.h"
#include "support/HintPlay.h"

#include <map>
#include <memory>
#include <string>

namespace solitaire {

/// Piles by index, from the bottom up: "Ks Qh" are open, "-Ks" is closed. Cards that are not named lie closed at
/// the bottom of the pile `rest`.
using Position = std::map<std::size_t, std::string>;

SavedBoard savedPosition(const Position& position, GameType type = GameType::DrawOne, std::size_t rest = piles::stock);
/// A fountain's cards from the ace up.
std::string suitUpTo(int value, char suit);
std::string savedText(const SavedBoard& board);
std::optional<SavedBoard> readText(std::string_view text);

class BoardTest : public EngineTest, public CardManagerDelegate {
public:
    static constexpr Size cardSize{36, 50};
    static Vec2 pointOf(Place place);

    void deal(std::vector<int> order, GameType type = GameType::DrawOne);
    void restore(const SavedBoard& saved);
    void arrange(const Position& position, GameType type = GameType::DrawOne);
    /// Puts the sprites of a board that has just been dealt into the scene.
    void show();

    Card& card(std::string_view name) const;
    CardInterface& sprite(std::string_view name) const { return *card(name).interface; }
    std::size_t pileOf(std::string_view name) const { return board->getPlace(card(name)).pile; }
    /// In the notation of `Position`.
    std::string pileText(std::size_t pile) const;
    std::vector<std::string> allPiles() const;
    /// The reports since the last call.
    std::vector<std::string> takeReports() { return std::exchange(reports_, {}); }

    std::unique_ptr<CardManager> board;
    /// Runs inside every report.
    std::function<void(const std::string& report)> onReport;

private:
    void putInPlace(std::size_t pile);
    void note(std::string report);

    void linesHasNewLayout(const std::vector<std::size_t>& changed) override;
    void scoreChanged(int score) override { note("score " + std::to_string(score)); }
    void movesChanged(int moves) override { note("moves " + std::to_string(moves)); }
    void timesChanged(int seconds) override { note("time " + std::to_string(seconds)); }
    void gameEnded() override { note("ended"); }
    void hintAvailable(Card& hinted) override;
    void noHint() override { note("no hint"); }
    void gameHasNoSolution() override { note("stuck"); }
    void autocompleteAvailable(bool available) override { note(available ? "auto on" : "auto off"); }
    void smartUndoAvailable() override { note("smart undo"); }
    void smartUndoStateChanged(const std::vector<int>& points) override;
    void allCardsMovedBack() override { note("recycle"); }
    void distroCardMoved(int count) override { note("draw " + std::to_string(count)); }
    void cardClicked(ClickKind kind, bool accepted) override;

    std::vector<std::string> reports_;
};

} // namespace solitaire
