// The game on its menu, with a note of where the menu asks to go.
#pragma once

#include "screens/MenuScene.h"
#include "support/GameHarness.h"

namespace solitaire {

// Sits between the menu and root(): a request for a table, a tournament or a store is noted first
// and then passed on, so the screens still change as in the game.
class MenuFixture : public GameTest, private Navigation {
protected:
    struct Table {
        GameType type;
        std::vector<int> deck;
        GameParameters parameters;
    };

    // Notes of earlier launches stay in the lists; only the host's requests are cleared.
    // Navigation is redirected after the launch, once there is a game to redirect.
    void openMenu() {
        fakeHost.requests.clear();
        launchToMenu();
        setNavigation(*this);
    }
    void returnToMenu() { root().showMenu(MenuMode::Plain); }
    MenuScene& menu() const { return *screen<MenuScene>(); }
    TarqButton& button(MenuTag tag) const { return *menu().childByTag<TarqButton>(tag); }

    // The assertion leaves only this helper, so a caller runs on after a failure. The step lets
    // the game handle the answer.
    void answer(std::string_view server, HttpResponse response) {
        ASSERT_TRUE(fakeHost.answer(server, std::move(response)));
        step();
    }

    std::vector<Table> tables;
    std::vector<int> tournamentFees;
    std::vector<bool> storesScrolled;

private:
    void showTable(GameType type, std::vector<int> deck, GameParameters parameters) override {
        // Copies the deck and parameters for the note before the next line moves them away.
        tables.push_back({type, deck, parameters});
        root().showTable(type, std::move(deck), std::move(parameters));
    }
    void showTournament(int fee) override { root().showTournament(tournamentFees.emplace_back(fee)); }
    void showStore(bool scrollToBottom) override { root().showStore(storesScrolled.emplace_back(scrollToBottom)); }
    void showMenu(MenuMode mode) override { root().showMenu(mode); }
    void showOptions() override { root().showOptions(); }
    void showProfile() override { root().showProfile(); }
    void changeBg() override { root().changeBg(); }
    void toggleEffect() override { root().toggleEffect(); }
};

} // namespace solitaire
