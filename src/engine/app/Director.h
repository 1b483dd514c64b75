// The heart of a running engine: it owns the services and the scene, maps points to pixels and steps the frames.
// There is one at a time; `runApplication` or a test makes it.
#pragma once

#include "engine/app/Application.h"
#include "engine/base/Geometry.h"

#include <memory>
#include <vector>

namespace engine {

class Image;
class InputDispatcher;
class Node;
class Renderer;
class Scene;

class Director {
public:
    static constexpr float frameInterval = 1.0f / 60;

    enum class Sound { Device, Silent };

    /// Needs no window: only `draw` and `renderer` expect a GL context, which must then outlive the director. The
    /// writer asks `admit` before each save, and tells `lost` if it goes, as the director does, with saves unwritten.
    Director(const LaunchOptions& options, PixelSize frameSize, Sound sound, FileWriter::Admit admit = {},
             FileWriter::Lost lost = {});
    ~Director();

    /// Scales the design size to fill the frame, and crops what overflows at the top or the right.
    void setDesignResolution(Size size);
    PixelSize frameSize() const { return frameSize_; }
    /// What the window shows, in points.
    Size visibleSize() const { return frameSize_.toSize() * (1 / pixelsPerPoint_); }
    float pixelsPerPoint() const { return pixelsPerPoint_; }

    /// Image pixels to the point.
    void setContentScaleFactor(float factor) { contentScaleFactor_ = factor; }
    float contentScaleFactor() const { return contentScaleFactor_; }

    void runScene(std::shared_ptr<Scene> scene);
    Scene* runningScene() const { return scene_.get(); }

    /// Lies over the running scene as another app's screen would: it is drawn last and, while it is up, it alone is
    /// offered the pointer and the back key, and typing goes nowhere. Null takes it away.
    void setOverlay(std::shared_ptr<Node> overlay);
    Node* overlay() const { return overlay_.get(); }

    /// Back from the background, where the GL context may have been lost.
    void startAnimation();
    void stopAnimation() { animating_ = false; }
    bool isAnimating() const { return animating_; }

    /// Ends the application after this frame.
    void end() { ending_ = true; }
    bool isEnding() const { return ending_; }

    /// One frame's work: the main-thread queue, the scheduler, the actions; then removed nodes are destroyed.
    void step(float seconds);
    void draw();
    unsigned framesDrawn() const { return framesDrawn_; }

    InputDispatcher& input();
    Renderer& renderer();

    /// Keeps a removed node alive until the end of the frame.
    void retire(std::shared_ptr<Node> node);

    struct Services;
    Services& services() { return *services_; }

private:
    void destroyRetiredNodes();

    PixelSize frameSize_;
    float pixelsPerPoint_ = 1;
    float contentScaleFactor_ = 1;
    bool animating_ = true;
    bool ending_ = false;
    unsigned framesDrawn_ = 0;
    std::unique_ptr<Services> services_;
    std::shared_ptr<Scene> scene_;
    std::shared_ptr<Node> overlay_;
    std::vector<std::shared_ptr<Node>> retired_;
};

Director& director();

inline Size visibleSize() {
    return director().visibleSize();
}

} // namespace engine
