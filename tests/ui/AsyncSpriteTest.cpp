/*
 * Fetches sprites from an HTTP server on this machine and checks their pictures, sizes and
 * temporary files. The fixture's constructor registers the routes, starts the server and keeps its
 * address in host, to which fetch() adds a path. Since downloads end at a time of their own, the
 * tests wait before they look, and temporaryFiles() tells by file names how much is left on disk.
 */
#include "ui/AsyncSprite.h"
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"
#include "support/LoopbackServer.h"
#include "ui/UiTest.h"

#include <filesystem>

namespace solitaire {
namespace {

class AsyncSpriteTest : public UiTest {
protected:
    AsyncSpriteTest() {
        for (const char* file : {"bg_1.jpg", "deck_2-0.png"})
            server.Get(std::string("/") + file,
                       [content = *files().readAsset(file)](const auto&, httplib::Response& response) {
                           response.set_content(content, "image");
                       });
        host = "http://" + server.start() + "/";
    }

    AsyncSprite& fetch(const std::string& path, const std::string& placeholder = {}) {
        return screen.addChild(AsyncSprite::createFromURL(host + path, {100, 50}, placeholder));
    }

    long temporaryFiles() const {
        return std::ranges::count_if(std::filesystem::directory_iterator(dataDirectory()), [](const auto& entry) {
            return entry.path().filename().string().starts_with("__asyncSprite__");
        });
    }

    /// Three larger transfers, one after another, outlast whatever was asked before.
    void awaitEarlierDownloads() {
        // Each request goes out once the one before was answered, so the three take their times in
        // sum.
        for (int round = 0; round < 3; ++round) {
            bool answered = false;
            httpClient().send({host + "bg_1.jpg"}, [&](const HttpResponse&) { answered = true; });
            ASSERT_TRUE(waitUntil([&] { return answered; }));
        }
    }

    LoopbackServer<> server;
    std::string host;
};

TEST_F(AsyncSpriteTest, TwoSpritesOfOneMillisecondEachGetTheirOwnPictureAndFile) {
    const AsyncSprite& first = fetch("bg_1.jpg");
    AsyncSprite& second = fetch("deck_2-0.png");
    ASSERT_TRUE(waitUntil([&] { return first.frame().texture && second.frame().texture; }));
    // Both are fitted to 100 by 50, so it is contentSize() that tells the pictures apart.
    EXPECT_NE(first.contentSize(), second.contentSize());
    EXPECT_THAT(first.boundingBox().size(), isNear(Size{100, 50}));
    EXPECT_EQ(temporaryFiles(), 2);

    // A sprite's file goes with the sprite, so one of the two is left.
    second.removeFromParent();
    step();
    EXPECT_EQ(temporaryFiles(), 1);
}

TEST_F(AsyncSpriteTest, AFailedDownloadKeepsThePlaceholderAndOneThatOutlivesItsSpriteLeavesNoFile) {
    const AsyncSprite& failing = fetch("absent.png", "bg_2.jpg");
    fetch("deck_2-0.png").removeFromParent();
    step(0);
    // Without this wait the count could be zero merely because the downloads had not ended yet.
    awaitEarlierDownloads();
    EXPECT_EQ(failing.imageName(), "bg_2.jpg");
    EXPECT_THAT(failing.boundingBox().size(), isNear(Size{100, 50}));
    EXPECT_EQ(temporaryFiles(), 0);
}

} // namespace
} // namespace solitaire
