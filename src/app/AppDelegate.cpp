#include "app/AppDelegate.h"

#include "app/ParallaxScene.h"
#include "app/ResourceSet.h"
#include "app/SplashScene.h"
#include "app/preload.h"
#include "compete/TournamentScene.h"
#include "core/Player.h"
#include "engine/io/Files.h"
#include "table/GameScene.h"

namespace solitaire {
namespace {

/// No screen minds an absence this short.
constexpr std::uint64_t harmlessSecondsAway = 10;

void useResources(const ResourceSet& resources, Size design) {
    files().setSearchPaths({std::string(resources.directory), "res/", "res/backgrounds/"});
    director().setContentScaleFactor(resources.size.width / design.width);
}

} // namespace

ContextAttributes AppDelegate::contextAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool AppDelegate::launched() {
    const Size design = designSizeFor(director().frameSize());
    director().setDesignResolution(design);
    // The app's Java side has always been asked for the stored profile before the art is chosen.
    getPlayerInfo();
    useResources(resourceSetFor(director().frameSize()), design);
    preload::preload();

    auto root = std::make_shared<ParallaxScene>();
    root_ = root.get();
    setNavigation(*root);
    director().runScene(std::move(root));

    if (auto table = GameScene::createForSavedGame())
        root_->setGameState(GAME_STATE::GS_SAVED_GAME, std::move(table));
    else
        root_->setGameState(GAME_STATE::GS_SPLASH, std::make_shared<SplashScene>());
    return true;
}

void AppDelegate::enteredBackground() {
    bgTime_ = device().secondsSinceEpoch();
    director().stopAnimation();
    if (auto* table = root_->childByName<GameScene>(GameScene::nodeName))
        table->saveGame();
    else
        GameScene::removeSavedGame();
}

void AppDelegate::dataDirectoryMadeAgain() {
    // A table saves its game only on the way to the background, where it is written again in any case.
    Player::getInstance().save();
}

void AppDelegate::enteringForeground() {
    director().startAnimation();
    // Unsigned, so that setting the clock back counts as a long absence and cannot save a match.
    const auto secondsAway = static_cast<std::uint64_t>(device().secondsSinceEpoch() - bgTime_);
    if (secondsAway <= harmlessSecondsAway)
        return;
    if (root_->gameState() == GAME_STATE::GS_GAME) {
        if (auto* table = root_->childByName<GameScene>(GameScene::nodeName))
            table->timeElapsedInBg(secondsAway);
    } else if (auto* bracket = root_->childByName<TournamentScene>(TournamentScene::nodeName)) {
        bracket->timeElapsedInBg(secondsAway);
    }
}

} // namespace solitaire
