#include "engine/app/Director.h"

#include "engine/app/Scheduler.h"
#include "engine/base/Singleton.h"
#include "engine/input/InputDispatcher.h"
#include "engine/io/Audio.h"
#include "engine/io/FileWriter.h"
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"
#include "engine/io/UserDefaults.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"

#include <SDL_cpuinfo.h>

#include <algorithm>
#include <cassert>

namespace engine {
namespace {

Director* current = nullptr;

/// SDL works out what the processor can do when it is first asked, and threads that ask at once can leave it sure
/// that there is no SSE at all. The mixer then finds no way to convert a sound, and every effect fails to load until
/// the game ends. Asked here, before the engine starts a thread, the question is settled once.
void learnWhatTheProcessorCanDo() {
    static_cast<void>(SDL_HasSSE2());
}

} // namespace

struct Director::Services {
    Services(const LaunchOptions& options, Sound sound, FileWriter::Admit admit, FileWriter::Lost lost)
        : writer(options.replaceFile, std::move(admit), std::move(lost)), device(options.device),
          files(options.assetDirectory, options.dataDirectory),
          userDefaults(files.writablePath() + "defaults.json", writer), audio(sound == Sound::Device) {}

    /// The last to go, so that it writes whatever the others save as they go.
    FileWriter writer;
    Device device;
    Files files;
    UserDefaults userDefaults;
    Audio audio;
    HttpClient httpClient;
    Scheduler scheduler;
    SpriteFrameCache spriteFrames;
    InputDispatcher input;
    Renderer renderer;
};

Director::Director(const LaunchOptions& options, PixelSize frameSize, Sound sound, FileWriter::Admit admit,
                   FileWriter::Lost lost)
    : frameSize_(frameSize) {
    assert(!current);
    current = this;
    learnWhatTheProcessorCanDo();
    services_ = std::make_unique<Services>(options, sound, std::move(admit), std::move(lost));
}

Director::~Director() {
    setOverlay(nullptr);
    runScene(nullptr);
    destroyRetiredNodes();
    runShutdownWork();
    services_.reset();
    clearMainThreadQueue();
    current = nullptr;
}

void Director::setDesignResolution(Size size) {
    const Size frame = frameSize_.toSize();
    pixelsPerPoint_ = std::max(frame.width / size.width, frame.height / size.height);
}

void Director::runScene(std::shared_ptr<Scene> scene) {
    if (scene_) {
        scene_->exit();
        scene_->cleanUp();
        retire(scene_);
    }
    scene_ = std::move(scene);
    if (scene_)
        scene_->enter();
}

void Director::setOverlay(std::shared_ptr<Node> overlay) {
    // A touch that began beneath ends here, as on a phone when another app comes to the front.
    input().touchCancelled();
    if (overlay_) {
        overlay_->exit();
        overlay_->cleanUp();
        retire(overlay_);
    }
    overlay_ = std::move(overlay);
    if (overlay_)
        overlay_->enter();
}

void Director::step(float seconds) {
    runMainThreadQueue();
    services_->scheduler.step(seconds);
    if (scene_)
        scene_->stepTree(seconds);
    if (overlay_)
        overlay_->stepTree(seconds);
    destroyRetiredNodes();
}

void Director::startAnimation() {
    animating_ = true;
    renderer().forgetStill();
}

void Director::draw() {
    renderer().record(scene_.get(), overlay_.get());
    renderer().submit();
    ++framesDrawn_;
}

InputDispatcher& Director::input() {
    return services_->input;
}

Renderer& Director::renderer() {
    return services_->renderer;
}

void Director::retire(std::shared_ptr<Node> node) {
    retired_.push_back(std::move(node));
}

void Director::destroyRetiredNodes() {
    // A destructor may retire further nodes.
    while (!retired_.empty())
        std::exchange(retired_, {});
}

Director& director() {
    assert(current);
    return *current;
}

Device& device() {
    return director().services().device;
}

Files& files() {
    return director().services().files;
}

FileWriter& fileWriter() {
    return director().services().writer;
}

UserDefaults& userDefaults() {
    return director().services().userDefaults;
}

Audio& audio() {
    return director().services().audio;
}

HttpClient& httpClient() {
    return director().services().httpClient;
}

Scheduler& scheduler() {
    return director().services().scheduler;
}

SpriteFrameCache& spriteFrames() {
    return director().services().spriteFrames;
}

} // namespace engine
