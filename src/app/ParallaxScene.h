// The root scene. It lasts as long as the app: the scenery stays, and the screens take turns in front of it.
#pragma once

#include "engine/scene/Scene.h"
#include "ui/Navigation.h"
#include "ui/seasons/ParallaxLayer.h"

namespace solitaire {

enum class GAME_STATE {
    GS_NONE,
    GS_SPLASH,
    GS_MENU,
    GS_OPTIONS,
    GS_PROFILE,
    GS_STORE,
    GS_GAME,
    GS_TOURNAMENT,
    GS_SAVED_GAME,
};

class ParallaxScene final : public Scene, public Navigation {
public:
    ParallaxScene();

    GAME_STATE gameState() const { return gameState_; }
    Node* currentScreen() const { return currentScreen_; }
    void setGameState(GAME_STATE state, std::shared_ptr<Node> screen);

    void showMenu(MenuMode mode) override;
    void showOptions() override;
    void showProfile() override;
    void showStore(bool scrollToBottom) override;
    void showTable(GameType type, std::vector<int> deck, GameParameters parameters) override;
    void showTournament(int fee) override;
    void changeBg() override;
    void toggleEffect() override;

private:
    LayerColor& background_;
    ParallaxLayer& seasonalLayer_;
    GAME_STATE gameState_ = GAME_STATE::GS_NONE;
    Node* currentScreen_ = nullptr;
};

} // namespace solitaire
