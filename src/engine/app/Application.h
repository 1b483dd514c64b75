// What a game gives the engine, and how a host starts the two.
#pragma once

#include "engine/app/Device.h"
#include "engine/base/Geometry.h"
#include "engine/io/FileWriter.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {

/// Bits per pixel of the window's buffers.
struct ContextAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 0;
    int depth = 0;
    int stencil = 8;
};

class Application {
public:
    virtual ~Application() = default;

    /// Both are asked before the window is made.
    virtual std::string windowTitle() const = 0;
    virtual ContextAttributes contextAttributes() const = 0;

    /// Returning false ends the program with a failure.
    virtual bool launched() = 0;
    /// Also the last call before every orderly end.
    virtual void enteredBackground() = 0;
    virtual void enteringForeground() = 0;
    /// The data directory went away during the run and has been made again: what the game keeps there is gone, and
    /// is to be saved again. The engine's own settings are saved again already.
    virtual void dataDirectoryMadeAgain() {}
};

struct LaunchOptions {
    std::string assetDirectory;
    std::string dataDirectory;
    Device device;
    /// Without it the window is 540 x 960, or as large as fits the display.
    std::optional<PixelSize> windowSize{};
    /// How saves replace their files; without it, on the disk.
    FileWriter::Replace replaceFile{};
    /// What the host does once the application has launched, before the first frame.
    std::function<void()> afterLaunch{};
};

/// The exit status of a run that ended in order with what it last saved not on disk, as the log then says: the disk
/// kept refusing it. The number is the one that sysexits.h gives an error of input or output.
constexpr int savesLostStatus = 74;

/// Opens the window and runs the application until it ends; the calling thread is the main thread. Returns the
/// exit status: 0, `savesLostStatus`, or a failure to start, which is logged in one line. Before anything is torn
/// down, it does the work that other threads have sent and writes what that saves, until neither is left, or logs that
/// it stops after many rounds.
int runApplication(Application& application, const LaunchOptions& options);

/// The span of one run, for `requestQuit`: while it lasts, a quit ends this run, however early it comes. A host makes
/// one as its entry starts, before it gets anything ready, so that a quit meanwhile is not lost; `runApplication` makes
/// one for a host that does not. Only the outermost counts.
class RunSpan {
public:
    RunSpan();
    RunSpan(const RunSpan&) = delete;
    RunSpan& operator=(const RunSpan&) = delete;
    ~RunSpan();

private:
    bool outermost_;
};

/// What became of a quit.
enum class Quit {
    /// No run was under way: before a run or after its end, a quit does nothing, and the next run plays on.
    Stray,
    /// The run under way ends in order.
    Taken,
    /// The run under way is ending already.
    Again,
};

/// Asks for an orderly end of the run under way. Safe on any thread and in a signal handler.
Quit requestQuit();

} // namespace engine
