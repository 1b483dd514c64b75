// Saves on a thread of their own: a synced write can take a frame or three, and the player should not wait for it.
// The main thread hands the text over and goes on.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace engine {

/// Replaces whole files, one at a time, in the order in which they were handed over. A text replaces a waiting text of
/// the same file only when it is the last in line, so nothing handed over in between is overtaken. A text whose write
/// fails, as on a full disk, stays first in line and is tried again until it lands: at the next hand-over, after a
/// pause that grows while it keeps failing, and at once when someone flushes. Nothing behind it is written meanwhile.
/// So after a kill, whether or not writes failed, the files on disk together hold what was handed over up to some
/// moment, and nothing after it: a profile paid for a won game is never on disk beside the saved game of that win, nor
/// beside the streak of a daily reward that it paid. Any thread of the process that made it may use it; a forked
/// child has no writing thread.
class FileWriter {
public:
    /// How a file is replaced; a failure is logged there, and leaves the old file whole.
    using Replace = std::function<bool(const std::string& path, std::string_view content)>;
    using Clock = std::chrono::steady_clock;

    /// How long going to the background, or the end of a run, waits for a write that keeps failing.
    static constexpr std::chrono::seconds patience{2};

    /// Without a way of its own, it replaces files on the disk.
    explicit FileWriter(Replace replace = {});
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;
    /// Writes everything that still waits. A write that fails now is tried no more: what it and those behind it would
    /// have kept is logged as lost.
    ~FileWriter();

    void write(std::string path, std::string content);
    /// What the file holds once what was handed over is written: a text that still waits, or what is on disk.
    std::optional<std::string> read(const std::string& path) const;
    /// Waits until everything handed over so far is on disk, and says whether it got there. A write that fails is tried
    /// again at once, and then, with pauses, until `longest` has passed. Once a flush has waited some time in vain,
    /// later ones try once and wait no more until a write lands: the disk has shown that it does not come back soon.
    bool flush(Clock::duration longest = {});
    /// Nothing waits and nothing is being written: what was handed over is on disk. By the time the caller looks, more
    /// may have been handed over.
    bool isIdle() const;
    /// Runs `step` unless a text of the file waits or is being written, and starts no write of any file until it
    /// returns: `step` sees the file as the last write left it, and may judge it or move it. Let it be short, and not
    /// use the writer. Returns whether it ran.
    bool ifAtRest(const std::string& path, const std::function<void()>& step);

private:
    struct Text {
        std::string path;
        std::string content;
    };

    /// After a failed write: the first pause before it is tried again, and the longest one it grows to.
    static constexpr std::chrono::milliseconds firstPause{100};
    static constexpr std::chrono::seconds longestPause{2};

    void run();
    const Text* waitingFor(const std::string& path) const;
    bool isIdleLocked() const { return waiting_.empty() && !writing_; }
    void giveUp();

    Replace replace_;
    mutable std::mutex mutex_;
    /// Something was handed over, a failed write is to be tried again at once, or the writer is to end.
    std::condition_variable wake_;
    /// A write has been tried.
    std::condition_variable tried_;
    /// The first is the next to be written; after a failed write, that one again.
    std::deque<Text> waiting_;
    /// Read by the writing thread without the lock; it changes only under the lock, and only on that thread.
    std::optional<Text> writing_;
    /// While a failed write waits to be tried again: when it will be, and the pause after the next failure.
    std::optional<Clock::time_point> retryAt_;
    Clock::duration pause_ = firstPause;
    int failures_ = 0;
    bool waitedInVain_ = false;
    bool ending_ = false;
    std::thread thread_;
};

FileWriter& fileWriter();

} // namespace engine
