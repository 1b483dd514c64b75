/*
 * Owns a Director for a test and plays the platform around it: clock, input, host, log and data
 * directory. Input helpers hand an event to the director and then step one frame, and a step moves
 * both the fake clock and the engine. Searches walk the scene tree anew on each call, so their
 * pointers are good only while the nodes live. The window is opened by the first draw() and
 * outlives engine restarts unless the frame size changes. Log lines are kept under a mutex, and
 * the sound counts are read from them.
 */
#include "support/EngineHarness.h"

#include "engine/app/Window.h"
#include "engine/input/InputDispatcher.h"
#include "engine/io/Files.h"
#include "engine/scene/Capture.h"
#include "engine/scene/OutlineLabel.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <thread>

#ifdef __SANITIZE_ADDRESS__
// Unloading the GL driver would make what it keeps in its globals look like leaks.
extern "C" [[gnu::visibility("default")]] int dlclose(void* /*library*/) {
    // Zero is dlclose's success value, so callers carry on as if the library had been unloaded.
    return 0;
}
#endif

namespace engine {

// GoogleTest finds PrintTo through the argument's namespace, so these overloads must stay in
// engine beside their types; elsewhere failures would print raw bytes.
void PrintTo(Vec2 point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}

void PrintTo(Size size, std::ostream* out) {
    *out << size.width << " x " << size.height;
}

void PrintTo(Rect rect, std::ostream* out) {
    *out << rect.width << " x " << rect.height << " at (" << rect.x << ", " << rect.y << ")";
}

void PrintTo(Color color, std::ostream* out) {
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ")";
}

} // namespace engine

namespace solitaire {
namespace {

using testing::AllOf;
using testing::Field;

// Gives each harness the same random sequence, so a failing test fails the same way when run
// again.
constexpr std::uint32_t fixedSeed = 20240229;
constexpr std::chrono::seconds patienceWithThreads{20};

auto about(float expected) {
    return testing::FloatNear(expected, 0.05f);
}

auto aboutLevel(int expected) {
    // The bounds are compared as int because they may leave the range of a byte: for an expected
    // level of 1 they are -2 and 4, and -2 as a byte would be 254. The cast then lets the matcher
    // accept a uint8_t field.
    return testing::MatcherCast<std::uint8_t>(
        testing::Matcher<int>(AllOf(testing::Ge(expected - 3), testing::Le(expected + 3))));
}

} // namespace

std::string makeTemporaryDirectory(const std::filesystem::path& parent) {
    std::string path = parent / "solitaire-test-XXXXXX";
    // mkdtemp creates the folder and writes its unique name over the X's in place, which is why
    // the path is a modifiable string.
    if (!mkdtemp(path.data()))
        std::abort();
    return path + "/";
}

testing::Matcher<Vec2> isNear(Vec2 expected) {
    return AllOf(Field("x", &Vec2::x, about(expected.x)), Field("y", &Vec2::y, about(expected.y)));
}

testing::Matcher<Size> isNear(Size expected) {
    return AllOf(Field("width", &Size::width, about(expected.width)),
                 Field("height", &Size::height, about(expected.height)));
}

testing::Matcher<Rect> isNear(Rect expected) {
    return AllOf(testing::Property("origin", &Rect::origin, isNear(expected.origin())),
                 testing::Property("size", &Rect::size, isNear(expected.size())));
}

testing::Matcher<Color> isNear(Color expected) {
    return AllOf(Field("r", &Color::r, aboutLevel(expected.r)), Field("g", &Color::g, aboutLevel(expected.g)),
                 Field("b", &Color::b, aboutLevel(expected.b)), Field("a", &Color::a, aboutLevel(expected.a)));
}

std::unique_ptr<Window> openOffscreenWindow(PixelSize size) {
    auto window = Window::open({.title = "Test", .attributes = {.alpha = 8}, .size = size, .offscreen = true});
    if (!window)
        std::abort();
    return window;
}

EngineHarness::EngineHarness(const std::filesystem::path& dataParent)
    : EngineHarness(DataDirectory{makeTemporaryDirectory(dataParent)}) {}

EngineHarness::EngineHarness(DataDirectory data)
    : assetDirectory(ASSET_DIRECTORY), dataDirectory_(std::move(data.path)) {
    // The sink and the host are set before the engine starts, so that what happens during startup
    // is already recorded and answered by the fakes.
    setLogSink([this](LogLevel level, std::string_view line) { record(level, line); });
    setHost(fakeHost);
    seedRandom(fixedSeed);
    restartEngine();
}

EngineHarness::~EngineHarness() {
    // The engine goes first, while the sink and the data directory it may still use exist. The
    // sink is then removed because it captures this object.
    stopEngine();
    setLogSink({});
    std::error_code ignored;
    std::filesystem::remove_all(dataDirectory_, ignored);
}

void EngineHarness::stopEngine() {
    // Pending callbacks may hold things that belong to the engine, so they are dropped before it
    // is destroyed.
    fakeHost.requests.clear();
    director_.reset();
}

void EngineHarness::restartEngine() {
    stopEngine();
    // A window of the right size is kept, which spares a new GL context per restart. One of
    // another size is dropped only after the director is gone, and the next draw() opens its
    // successor.
    if (window_ && window_->pixelSize() != frameSize)
        window_.reset();

    const Device fakeDevice{.language = language,
                            .appVersion = appVersion,
                            .timeSinceEpoch = [this] { return now; },
                            .browser = [this](const std::string& url) { openedUrls.push_back(url); }};
    director_ = std::make_unique<Director>(LaunchOptions{assetDirectory, dataDirectory_, fakeDevice, {}, fileReplacer},
                                           frameSize, Director::Sound::Silent);
    files().setSearchPaths({"res/1x/", "res/", "res/backgrounds/"});
    director().runScene(std::make_shared<Scene>());
}

void EngineHarness::step(float seconds) {
    // The clock moves before the frame runs, so code in the frame that asks for the time already
    // sees its end.
    now += std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds));
    director().input().deliverMove();
    director().step(seconds);
}

void EngineHarness::advance(float seconds) {
    // Rounds up to whole frames but forgives a hundredth of one, so float error adds no extra
    // frame: 3.005 frames become 3, 3.5 become 4, and 0 still gives 1.
    const int frames = std::max(1, static_cast<int>(std::ceil(seconds / Director::frameInterval - 0.01f)));
    for (int frame = 0; frame < frames; ++frame)
        step();
}

bool EngineHarness::advanceUntil(const std::function<bool()>& condition, float limitSeconds) {
    // The condition is tested before each step, so nothing advances if it holds already, and once
    // more at the end for the frame that used up the limit.
    for (auto frames = std::lround(limitSeconds / Director::frameInterval); frames > 0 && !condition(); --frames)
        step();
    return condition();
}

bool EngineHarness::waitUntil(const std::function<bool()>& condition) {
    // The deadline uses the real clock, as other threads do not follow the fake one. The steps
    // have length 0, so waiting gives posted work a frame to run in without moving game time.
    const auto deadline = std::chrono::steady_clock::now() + patienceWithThreads;
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
        step(0);
    }
    return condition();
}

void EngineHarness::press(Vec2 point) {
    finger_ = point;
    director().input().touchBegan(point);
    step();
}

void EngineHarness::dragTo(Vec2 point, int moves) {
    const Vec2 start = finger_;
    for (int move = 1; move <= moves; ++move) {
        // Each position is computed from the start, not from the previous one, so rounding does
        // not add up and the last move lands on the target. From x 0 to 100 in 4 moves the finger
        // visits 25, 50, 75 and 100.
        finger_ = start + (point - start) * (static_cast<float>(move) / static_cast<float>(moves));
        director().input().touchMoved(finger_);
        step();
    }
}

void EngineHarness::release() {
    // The touch ends where press() or dragTo() last left the finger, so release() needs one of
    // them before it.
    director().input().touchEnded(finger_);
    step();
}

void EngineHarness::tap(Vec2 point) {
    press(point);
    release();
}

void EngineHarness::drag(Vec2 from, Vec2 to, int moves) {
    press(from);
    dragTo(to, moves);
    release();
}

void EngineHarness::turnWheel(Vec2 point, float notches) {
    director().input().wheelTurned(point, notches);
    step();
}

void EngineHarness::pressBack() {
    director().input().backKeyReleased();
    step();
}

void EngineHarness::type(std::string_view text) {
    director().input().textTyped(text);
    step();
}

void EngineHarness::pressBackspace() {
    director().input().backspacePressed();
    step();
}

std::vector<Node*> EngineHarness::descendants(const Node& root) {
    std::vector<Node*> found;
    const std::function<void(const Node&)> walk = [&](const Node& node) {
        for (const auto& child : node.children()) {
            // A parent is listed before its children and siblings keep their order; find() and
            // findSprite() rely on this when they take the last match as the frontmost.
            found.push_back(child.get());
            walk(*child);
        }
    };
    walk(root);
    return found;
}

Node* EngineHarness::findNamed(std::string_view name) const {
    const auto nodes = findAll();
    const auto found = std::ranges::find(nodes, name, &Node::name);
    return found == nodes.end() ? nullptr : *found;
}

Sprite* EngineHarness::findSprite(std::string_view frameName) const {
    Sprite* front = nullptr;
    for (Sprite* sprite : findAll<Sprite>())
        if (sprite->imageName() == frameName && isShown(*sprite))
            front = sprite;
    return front;
}

std::vector<std::string> EngineHarness::shownTexts() const {
    std::vector<std::string> texts;
    for (const Node* node : findAll()) {
        if (node->opacity() == 0 || !isShown(*node))
            continue;
        if (const auto* label = dynamic_cast<const Label*>(node))
            texts.push_back(label->text());
        else if (const auto* outlined = dynamic_cast<const OutlineLabel*>(node))
            texts.push_back(outlined->text());
    }
    return texts;
}

bool EngineHarness::shows(std::string_view text) const {
    return std::ranges::count(shownTexts(), text) > 0;
}

bool EngineHarness::isShown(const Node& node) {
    // Climbs to the root, so a visible node under a hidden parent counts as hidden.
    return node.isVisible() && (!node.parent() || isShown(*node.parent()));
}

void EngineHarness::draw() {
    if (!window_)
        window_ = openOffscreenWindow(director().frameSize());
    director().draw();
}

Image EngineHarness::screenshot() {
    draw();
    return captureWindow();
}

void EngineHarness::saveScreenshot(const std::string& path) {
    EXPECT_TRUE(screenshot().savePng(path)) << path;
}

Color EngineHarness::pixelAt(Vec2 point) {
    const Image image = screenshot();
    const Vec2 pixel = point * director().pixelsPerPoint();
    // Scene points count upwards from the bottom and image rows downwards from the top, hence the
    // flip: in an image 960 high, pixel y 0 is row 959 and y 959 is row 0.
    return image.at(static_cast<int>(pixel.x), image.size().height - 1 - static_cast<int>(pixel.y));
}

void EngineHarness::record(LogLevel level, std::string_view line) {
    if (level == LogLevel::MissingAsset && missingAssetsFail)
        ADD_FAILURE() << line;
    // The sink may be called from threads other than the test's, such as one that writes files, so
    // the list is locked here and wherever it is read or cleared.
    const std::scoped_lock lock(logMutex_);
    log_.emplace_back(line);
}

int EngineHarness::timesLogged(std::string_view text) const {
    const std::scoped_lock lock(logMutex_);
    const auto matches = [text](const std::string& line) { return line.find(text) != std::string::npos; };
    // Counts lines, not occurrences: a line that holds the text twice counts once.
    return static_cast<int>(std::ranges::count_if(log_, matches));
}

int EngineHarness::timesPlayed(std::string_view sound) const {
    return timesLogged("play effect sounds/" + std::string(sound) + ".mp3");
}

void EngineHarness::clearLog() {
    const std::scoped_lock lock(logMutex_);
    log_.clear();
}

} // namespace solitaire
