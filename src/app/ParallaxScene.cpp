/*
 * Swaps the screens in front of a background and a scenery layer that are made once. Each show
 * method builds its screen and hands it to setGameState, which takes the old one off, adds the new
 * one and records the state. The new screen is thus built while the old one is still attached.
 */
#include "app/ParallaxScene.h"

#include "compete/TournamentScene.h"
#include "core/colorutils.h"
#include "screens/MenuScene.h"
#include "screens/OptionsScene.h"
#include "screens/ProfileScene.h"
#include "screens/StoreScene.h"
#include "table/GameScene.h"
#include "ui/seasons/SpringLayer.h"

namespace solitaire {
namespace {

using enum GAME_STATE;

constexpr int screenZOrder = 1;
constexpr Vec3 cameraDip{0, 10, -40};
constexpr float dipSeconds = 0.25f;

} // namespace

ParallaxScene::ParallaxScene()
    : background_(add<LayerColor>(colorutils::appBGColor())), seasonalLayer_(add<SpringLayer>()) {
    background_.setName("bg_color");
    seasonalLayer_.setName("parallaxLayer");
    seasonalLayer_.setVisible(MenuScene::isSceneryOn());
}

void ParallaxScene::setGameState(GAME_STATE state, std::shared_ptr<Node> screen) {
    if (currentScreen_)
        currentScreen_->removeFromParent();
    currentScreen_ = &addChild(std::move(screen), screenZOrder);
    // gameState_ still holds the state being left, so it is updated last. A table opened from
    // another screen dips the camera by (0, 10, -40) and back in half a second; a first screen, or
    // a table restored as GS_SAVED_GAME, does not.
    if (state == GS_GAME && gameState_ != GS_NONE)
        camera().run(sequence(moveBy3D(dipSeconds, cameraDip), moveBy3D(dipSeconds, cameraDip * -1)));
    gameState_ = state;
}

void ParallaxScene::showMenu(MenuMode mode) {
    setGameState(GS_MENU, MenuScene::createScene(mode));
}

void ParallaxScene::showOptions() {
    setGameState(GS_OPTIONS, OptionsScene::createScene());
}

void ParallaxScene::showProfile() {
    setGameState(GS_PROFILE, ProfileScene::createScene(true));
}

void ParallaxScene::showStore(bool scrollToBottom) {
    setGameState(GS_STORE, StoreScene::createScene(scrollToBottom));
}

void ParallaxScene::showTable(GameType type, std::vector<int> deck, GameParameters parameters) {
    setGameState(GS_GAME, GameScene::createScene(type, std::move(deck), std::move(parameters)));
}

void ParallaxScene::showTournament(int fee) {
    setGameState(GS_TOURNAMENT, TournamentScene::createScene(fee));
}

void ParallaxScene::changeBg() {
    seasonalLayer_.reloadBg();
    background_.setFill(colorutils::appBGColor());
}

void ParallaxScene::toggleEffect() {
    seasonalLayer_.setVisible(!seasonalLayer_.isVisible());
}

} // namespace solitaire
