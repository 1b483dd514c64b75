// Saves on a thread of their own: a synced write can take a frame or three, and the player should not wait for it.
// The main thread hands the text over and goes on.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>

namespace engine {

/// Replaces whole files, one at a time, in the order in which they were handed over. A text replaces a waiting text of
/// the same file only when it is the last in line, so nothing handed over in between is overtaken. So after a kill the
/// files on disk together hold what was handed over up to some moment, and nothing after it: a profile paid for a won
/// game is never on disk beside the saved game of that win. Any thread of the process that made it may use it; a
/// forked child has no writing thread.
class FileWriter {
public:
    /// How a file is replaced; a failure is logged there, and leaves the old file whole.
    using Replace = std::function<bool(const std::string& path, std::string_view content)>;

    /// Without a way of its own, it replaces files on the disk.
    explicit FileWriter(Replace replace = {});
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;
    /// Writes everything that still waits.
    ~FileWriter();

    void write(std::string path, std::string content);
    /// What the file holds once what was handed over is written: a text that still waits, or what is on disk.
    std::optional<std::string> read(const std::string& path) const;
    /// Returns once everything handed over so far is on disk, or has failed.
    void flush();
    /// Nothing waits and nothing is being written: what was handed over is on disk, or has failed. By the time the
    /// caller looks, more may have been handed over.
    bool isIdle() const;
    /// The file's last write failed, and no newer text waits for it.
    bool failed(const std::string& path) const;
    /// Runs `step` unless a text of the file waits or is being written, and starts no write of any file until it
    /// returns: `step` sees the file as the last write left it, and may judge it or move it. Let it be short, and not
    /// use the writer. Returns whether it ran.
    bool ifAtRest(const std::string& path, const std::function<void()>& step);

private:
    struct Text {
        std::string path;
        std::string content;
    };

    void run();
    const Text* waitingFor(const std::string& path) const;

    Replace replace_;
    mutable std::mutex mutex_;
    std::condition_variable handedOver_;
    std::condition_variable done_;
    std::deque<Text> waiting_;
    /// Read by the writing thread without the lock; it changes only under the lock, and only on that thread.
    std::optional<Text> writing_;
    std::set<std::string, std::less<>> failed_;
    bool ending_ = false;
    std::thread thread_;
};

FileWriter& fileWriter();

} // namespace engine
