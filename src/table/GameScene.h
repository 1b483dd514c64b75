#pragma once

#include "ui/Navigation.h"
#include "ui/TarqBaseLayer.h"

namespace solitaire {

class GameScene final : public TarqBaseLayer {
public:
    static std::shared_ptr<GameScene> createScene(GameType, std::vector<int>, GameParameters) { return std::make_shared<GameScene>(); }
    static std::shared_ptr<GameScene> createForSavedGame() { return nullptr; }
    static void removeSavedGame() {}
    void saveGame() {}
    void timeElapsedInBg(std::uint64_t) {}
};

} // namespace solitaire
