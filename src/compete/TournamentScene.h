// The screen between a tournament's matches. It starts a new tournament, shows a running one and opens its next match,
// or shows how it ended.
#pragma once

#include "compete/TournamentObject.h"
#include "engine/base/Subject.h"
#include "ui/Navigation.h"
#include "ui/TarqBaseLayer.h"

#include <cstdint>

namespace solitaire {

class BracketView;
class WarningView;

class TournamentScene final : public TarqBaseLayer, private TournamentDelegate, private Observer {
public:
    static constexpr std::string_view nodeName = "tournamentScene";

    /// The fee has been charged already; `keepTournamentFee` on the way back from a match.
    static std::shared_ptr<TournamentScene> createScene(int fee);
    TournamentScene();

    /// Leaves for the menu, after a question if the tournament is running and this is not confirmed.
    void quitGame(bool confirmed);
    /// A long absence forfeits the tournament.
    void timeElapsedInBg(std::uint64_t seconds);

private:
    void onExit() override;

    void tournamentStarted(const std::vector<Contestant>& players) override;
    void newPlayerComesToTournament(std::size_t slot, const Contestant& player) override;
    void tournamentNewStageIsAvailable(TournamentState stage) override;
    void eliminatedIndicesUpdated(const std::vector<std::size_t>& slots) override;
    /// A connectivity check has failed.
    void update() override;

    void addStatusBar();
    void addTopBar();
    void showStatus(std::string_view key);
    void showTournament();
    void showResult();
    void placeLines();

    void goToGame();
    void askToQuit();
    void closeWarning(bool animated);
    void abandon(MenuMode mode);

    TournamentObject& tournament_ = TournamentObject::getInstance();
    BracketView* bracket_ = nullptr;
    Label* status_ = nullptr;
    float statusHeight_ = 0;
    WarningView* warning_ = nullptr;
};

} // namespace solitaire
