// A phone may end an app in the background without a word: once the app has been told that it is going there,
// everything that the game has saved so far must be on disk, whatever the writer still had in hand.
#include "engine/app/FrameLoop.h"
#include "engine/app/Window.h"
#include "engine/io/FileWriter.h"
#include "support/StoredFiles.h"
#include "support/TablePlay.h"
#include "ui/newgame.h"

#include <SDL.h>

namespace solitaire {
namespace {

class GoingToTheBackgroundTest : public GameTest {
protected:
    ~GoingToTheBackgroundTest() override { stopEngine(); }

    /// As the window's system sends it, through the engine's own loop.
    void minimise() {
        SDL_Event event{SDL_WINDOWEVENT};
        event.window.event = SDL_WINDOWEVENT_MINIMIZED;
        SDL_PushEvent(&event);
        loop.turn();
    }

    static rapidjson::Document parsed(const std::optional<std::string>& text) {
        rapidjson::Document document;
        document.Parse(text.value_or("").c_str());
        return document;
    }

    std::unique_ptr<engine::Window> window = openOffscreenWindow(frameSize);
    engine::FrameLoop loop{application(), *window};
};

TEST_F(GoingToTheBackgroundTest, EverythingSavedIsOnDiskWhenTheCallReturns) {
    launchToMenu();
    // A long write first in the line: without waiting for the writer, the call would return long before the rest.
    constexpr std::size_t ballastBytes = 16 << 20;
    engine::fileWriter().write(dataDirectory() + "ballast", std::string(ballastBytes, 'x'));
    player().chipChanged(50);
    newgame::startClassicGame(GameType::DrawOne, firstGameOrder());
    TablePlay(*this).playFromDeal(3);

    minimise();

    const auto profile = parsed(stored::readScrambled(dataDirectory() + stored::profileName));
    const rapidjson::Value* general = stored::member(profile, "generalInfo");
    const rapidjson::Value* stats = stored::member(profile, "singleInfo");
    ASSERT_TRUE(general && stats) << "the profile is not on disk";
    EXPECT_EQ(stored::member(*general, "chip")->GetUint64(), 450U);
    EXPECT_EQ(stored::member(*stats, "matchPlayed")->GetUint(), 1U);
    const auto game = parsed(stored::readScrambled(dataDirectory() + stored::savedGameName));
    ASSERT_TRUE(stored::member(game, "cardManager")) << "the game under way is not saved";
    EXPECT_EQ(stored::member(game, "gameType")->GetInt(), 0);
}

} // namespace
} // namespace solitaire
