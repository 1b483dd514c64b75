// Runs the engine for a test: no window, a manual clock, a fake host and a data directory of its own. A GL context
// is made only when the test first draws. A missing frame, file or glyph fails the test.
#pragma once

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "support/FakeHost.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <mutex>

namespace engine {
class Window;

void PrintTo(Vec2 point, std::ostream* out);
void PrintTo(Size size, std::ostream* out);
void PrintTo(Rect rect, std::ostream* out);
void PrintTo(Color color, std::ostream* out);
} // namespace engine

namespace solitaire {

/// Equal to within a twentieth of a point, or a few levels of each channel.
testing::Matcher<Vec2> isNear(Vec2 expected);
testing::Matcher<Size> isNear(Size expected);
testing::Matcher<Rect> isNear(Rect expected);
testing::Matcher<Color> isNear(Color expected);

/// A new, empty folder inside the given one, ending with "/".
std::string makeTemporaryDirectory(const std::filesystem::path& parent = std::filesystem::temp_directory_path());

/// For a test that needs the window itself; the harness opens its own when it first draws.
std::unique_ptr<engine::Window> openOffscreenWindow(PixelSize size);

class EngineHarness {
public:
    /// The engine starts at once, with an empty scene, the 1x resources and one point to the pixel. The data directory
    /// is made inside the given one.
    explicit EngineHarness(const std::filesystem::path& dataParent = std::filesystem::temp_directory_path());
    /// On a data directory that is there already, ending with "/", as a process started again would find it.
    struct DataDirectory {
        std::string path;
    };
    explicit EngineHarness(DataDirectory data);
    virtual ~EngineHarness();

    /// Ends the engine with everything in it and starts another on the same data directory, as a new process would.
    /// It takes `frameSize`, `language`, `appVersion` and `assetDirectory` as they are now.
    void restartEngine();

    PixelSize frameSize{540, 960};
    std::string language = "en";
    std::string appVersion = "1.0.0";
    std::string assetDirectory;
    /// How the writer of the next engine replaces files; without it, on the disk.
    FileWriter::Replace fileReplacer;

    FakeHost fakeHost;
    /// The wall clock. Stepping frames advances it too.
    std::chrono::nanoseconds now = std::chrono::seconds(1'800'000'000);
    std::vector<std::string> openedUrls;

    /// Ends with "/".
    const std::string& dataDirectory() const { return dataDirectory_; }
    Scene& scene() const { return *director().runningScene(); }

    // Time

    void step(float seconds = Director::frameInterval);
    /// Whole frames, at least one, until that much time has passed.
    void advance(float seconds);
    /// Steps frames until the condition holds; false if it does not within the time.
    bool advanceUntil(const std::function<bool()>& condition, float limitSeconds = 60);
    /// Steps frames of no length until work on a real thread has met the condition; false after some real seconds.
    bool waitUntil(const std::function<bool()>& condition);

    // Input, in points of the scene. Each event is followed by a frame.

    void press(Vec2 point);
    void dragTo(Vec2 point, int moves = 12);
    void release();
    void tap(Vec2 point);
    void tap(const Node& node) { tap(node.worldBox().center()); }
    void drag(Vec2 from, Vec2 to, int moves = 12);
    void turnWheel(Vec2 point, float notches);
    void pressBack();
    void type(std::string_view text);
    void pressBackspace();

    // Finding nodes, depth first in drawing order, from the scene unless a root is given.

    template <class T = Node>
    std::vector<T*> findAll(const Node* root = nullptr) const {
        std::vector<T*> found;
        for (Node* node : descendants(root ? *root : scene()))
            if (auto* match = dynamic_cast<T*>(node))
                found.push_back(match);
        return found;
    }

    /// The frontmost, or null.
    template <class T>
    T* find(const Node* root = nullptr) const {
        const auto found = findAll<T>(root);
        return found.empty() ? nullptr : found.back();
    }

    Node* findNamed(std::string_view name) const;
    /// The frontmost sprite (a button is one) that shows the frame and is not hidden, or null.
    Sprite* findSprite(std::string_view frameName) const;
    /// The texts of all labels that are not hidden or fully transparent.
    std::vector<std::string> shownTexts() const;
    bool shows(std::string_view text) const;
    /// Neither the node nor anything above it is hidden.
    static bool isShown(const Node& node);

    // Pixels

    void draw();
    Image screenshot();
    void saveScreenshot(const std::string& path);
    Color pixelAt(Vec2 point);

    // The log

    /// How many lines since `clearLog` contain the text.
    int timesLogged(std::string_view text) const;
    /// Takes the file's name without folder and ending, such as "click".
    int timesPlayed(std::string_view sound) const;
    void clearLog();
    /// For the tests of what happens when an asset is missing.
    bool missingAssetsFail = true;

protected:
    /// Called before the engine goes; what a fixture holds of it must go first.
    void stopEngine();

private:
    static std::vector<Node*> descendants(const Node& root);
    void record(LogLevel level, std::string_view line);

    std::string dataDirectory_;
    Vec2 finger_;
    mutable std::mutex logMutex_;
    std::vector<std::string> log_;
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<Director> director_;
};

class EngineTest : public testing::Test, public EngineHarness {};

} // namespace solitaire
