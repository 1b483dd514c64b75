// Saves on a thread of their own: a synced write can take a frame or three, and the player should not wait for it.
// The main thread hands the text over and goes on.
#pragma once

#include "engine/io/Files.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

/// Replaces whole files, one at a time, in the order in which they were handed over. A text replaces a waiting text of
/// the same file only when it is the last in line, so nothing handed over in between is overtaken.
///
/// When the disk refuses a write (it is full, read-only or failing, or the directory takes no changes for a while),
/// the text stays first in line and is tried again until it lands: at the next hand-over, after a pause that grows
/// while it keeps failing, and at once when someone flushes. Nothing behind it is written meanwhile. So after a kill,
/// whether or not writes failed, the files on disk together hold what was handed over up to some moment, and nothing
/// after it: a profile paid for a won game is never on disk beside the saved game of that win, nor beside the streak of
/// a daily reward that it paid. A writer that ends while the disk still refuses says what it lost, one line a file.
///
/// When what stands in a file's own place refuses it (a directory that cannot be moved out of the way, say), waiting
/// is no use, and the other files are not held back for it: the file is left alone for the rest of the run. Its texts
/// are dropped and its disk keeps the last one that landed, while the others go on, as if the disk had never refused
/// it. The files that are kept still hold one moment together; a file left alone holds an earlier one. A reward whose
/// record lives in another file than its chips is therefore paid only once its record has landed (`afterWriting`), and
/// so never twice.
///
/// Each file is handed over, read back and set aside by one thread; any thread of the process that made the writer
/// may use it for its own files. A forked child has no writing thread.
class FileWriter {
public:
    /// How a file is replaced. It leaves the old file whole when it fails, and says why.
    using Replace = std::function<Replaced(const std::string& path, std::string_view content)>;
    /// Whether the files may be written now, asked before each write: no holds every write back, as a disk that
    /// refuses would.
    using Admit = std::function<bool()>;
    /// Whether the text of the file handed over before it was asked for landed.
    using Landed = std::function<void(bool landed)>;
    /// Told once, on the writing thread, when the writer ends with texts that it could not write: what was last saved
    /// is not on disk.
    using Lost = std::function<void()>;
    using Clock = std::chrono::steady_clock;

    /// How long going to the background, or the end of a run, waits for a write that keeps failing.
    static constexpr std::chrono::seconds patience{2};

    /// Without a way of its own, it replaces files on the disk.
    explicit FileWriter(Replace replace = {}, Admit admit = {}, Lost lost = {});
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;
    /// Writes everything that still waits. A write that fails now is tried no more: what it and those behind it would
    /// have kept is logged as lost, in one line a file, and `lost` is told.
    ~FileWriter();

    /// A file that is left alone takes no text.
    void write(std::string path, std::string content);
    /// What the file holds once what was handed over is written: a text that still waits, or what is on disk.
    std::optional<std::string> read(const std::string& path) const;
    /// The text of the file that waits or is being written, if any: until it lands, the disk does not hold what will
    /// be there.
    std::optional<std::string> pending(const std::string& path) const;
    /// Calls `landed` once the newest text of the file handed over so far is on disk, with false if it never will be:
    /// the file was left alone, or the writer ended first. At once where nothing of it waits. It may be called on the
    /// writing thread, under the writer's lock: let it be short, and not use the writer.
    void afterWriting(const std::string& path, Landed landed);

    /// From now on the file takes no text, and what waits of it is dropped: it holds what may be the player's only
    /// copy of something, or what is in its place refuses to be replaced. Says whether it was taken until now, so that
    /// the caller says why once.
    bool leaveAlone(const std::string& path);
    bool leavesAlone(const std::string& path) const;
    /// The file takes texts again: what was in its place has been moved aside.
    void takeBack(const std::string& path);

    /// Waits until everything handed over so far is on disk, and says whether it got there. A refused write is tried
    /// again at once, and then, with pauses, until `longest` has passed. Once a flush has waited some time in vain,
    /// later ones try once and wait no more until a write lands: the disk has shown that it does not come back soon.
    bool flush(Clock::duration longest = {});
    /// Nothing waits and nothing is being written: what was handed over is on disk. By the time the caller looks, more
    /// may have been handed over.
    bool isIdle() const;

private:
    struct Text {
        std::string path;
        std::string content;
        /// Told when this text, or one that took its place, lands or is dropped.
        std::vector<Landed> told{};
    };

    /// While the disk refuses the first text in line: when it is tried again unless someone hands over or flushes
    /// first, and for how long the writer pauses after the next refusal.
    class Refusals {
    public:
        /// Made once the first refusal comes, and tried again after the first pause.
        explicit Refusals(Clock::time_point now) { refused(now); }

        void refused(Clock::time_point now);
        /// It is tried at the next turn of the writer, and the pauses start short again.
        void tryNow(Clock::time_point now);
        bool isDue(Clock::time_point now) const { return now >= nextTry_; }
        Clock::time_point nextTry() const { return nextTry_; }

        /// A flush waited all its patience in vain: the next ones do not wait until a write lands.
        bool flushGaveUp = false;

    private:
        static constexpr std::chrono::milliseconds firstPause{100};
        static constexpr std::chrono::seconds longestPause{2};

        Clock::time_point nextTry_{};
        Clock::duration pause_ = firstPause;
    };

    void run();
    /// Writes the first text in line, unlocked meanwhile, and settles what became of it.
    void writeFirst(std::unique_lock<std::mutex>& lock);
    const Text* waitingFor(const std::string& path) const;
    Text* waitingFor(const std::string& path);
    bool isIdleLocked() const { return waiting_.empty() && !writing_; }
    /// Drops the texts of the file that wait, and tells whoever waits for them.
    void drop(const std::string& path);
    void giveUp();

    Replace replace_;
    Admit admit_;
    Lost lost_;
    mutable std::mutex mutex_;
    /// Something was handed over, a refused write is to be tried again at once, or the writer is to end.
    std::condition_variable wake_;
    /// A write has been tried.
    std::condition_variable tried_;
    /// The first is the next to be written; after a refused write, that one again.
    std::deque<Text> waiting_;
    /// Its path and content are read by the writing thread without the lock; they change only under the lock, and
    /// only on that thread.
    std::optional<Text> writing_;
    std::set<std::string, std::less<>> leftAlone_;
    /// Only while the disk refuses.
    std::optional<Refusals> refusals_;
    /// Writes tried so far, for a flush to tell whether one has been tried since it began.
    std::uint64_t tries_ = 0;
    bool ending_ = false;
    std::thread thread_;
};

FileWriter& fileWriter();

} // namespace engine
