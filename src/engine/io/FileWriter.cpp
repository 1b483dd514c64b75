#include "engine/io/FileWriter.h"

#include "engine/base/Log.h"
#include "engine/io/Files.h"

#include <algorithm>

namespace engine {

FileWriter::FileWriter(Replace replace)
    : replace_(replace ? std::move(replace)
                       : [](const std::string& path, std::string_view content) { return replaceFile(path, content); }),
      thread_([this] { run(); }) {}

FileWriter::~FileWriter() {
    {
        const std::scoped_lock lock(mutex_);
        ending_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void FileWriter::write(std::string path, std::string content) {
    {
        const std::scoped_lock lock(mutex_);
        // A text further up the line is left alone: taking the new one there would put it on disk ahead of what was
        // handed over since, and dropping it would put those ahead of this file's change.
        if (!waiting_.empty() && waiting_.back().path == path)
            waiting_.back().content = std::move(content);
        else
            waiting_.push_back({std::move(path), std::move(content)});
        // The player has done something since the last failure; perhaps the disk has room again too.
        if (retryAt_)
            retryAt_ = Clock::now();
    }
    wake_.notify_one();
}

std::optional<std::string> FileWriter::read(const std::string& path) const {
    {
        const std::scoped_lock lock(mutex_);
        if (const Text* text = waitingFor(path))
            return text->content;
    }
    // Nothing can be handed over meanwhile: only the thread that saves a file reads it back.
    return readWholeFile(path);
}

bool FileWriter::flush(Clock::duration longest) {
    std::unique_lock lock(mutex_);
    const auto giveUpAt = Clock::now() + (waitedInVain_ ? Clock::duration{} : longest);
    const int failuresBefore = failures_;
    if (retryAt_) {
        retryAt_ = Clock::now();
        pause_ = firstPause;
        wake_.notify_one();
    }
    for (;;) {
        if (isIdleLocked())
            return true;
        // Only once a write has failed since the flush began: a text that waits is always tried at least once more.
        if (failures_ > failuresBefore && !writing_ && Clock::now() >= giveUpAt) {
            waitedInVain_ = waitedInVain_ || longest > Clock::duration{};
            return false;
        }
        if (Clock::now() < giveUpAt)
            tried_.wait_until(lock, giveUpAt);
        else
            tried_.wait(lock);
    }
}

bool FileWriter::isIdle() const {
    const std::scoped_lock lock(mutex_);
    return isIdleLocked();
}

bool FileWriter::ifAtRest(const std::string& path, const std::function<void()>& step) {
    const std::scoped_lock lock(mutex_);
    if (waitingFor(path))
        return false;
    step();
    return true;
}

const FileWriter::Text* FileWriter::waitingFor(const std::string& path) const {
    // A file may wait more than once; the last in line is the newest, and newer than the one being written.
    if (const auto text =
            std::find_if(waiting_.rbegin(), waiting_.rend(), [&](const Text& waiting) { return waiting.path == path; });
        text != waiting_.rend())
        return &*text;
    return writing_ && writing_->path == path ? &*writing_ : nullptr;
}

void FileWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return ending_ || !waiting_.empty(); });
        if (waiting_.empty())
            return;
        if (retryAt_ && !ending_ && Clock::now() < *retryAt_) {
            wake_.wait_until(lock, *retryAt_);
            continue;
        }
        writing_ = std::move(waiting_.front());
        waiting_.pop_front();

        lock.unlock();
        const bool written = replace_(writing_->path, writing_->content);
        lock.lock();

        if (written) {
            retryAt_.reset();
            pause_ = firstPause;
            waitedInVain_ = false;
        } else {
            // It goes back to the front, ahead of everything handed over since: written after them, it would leave
            // the disk holding a moment that never was.
            ++failures_;
            waiting_.push_front(std::move(*writing_));
            retryAt_ = Clock::now() + pause_;
            pause_ = std::min<Clock::duration>(2 * pause_, longestPause);
        }
        // Until now a read of the file had to see this text, since the old one was still on disk.
        writing_.reset();
        if (!written && ending_)
            giveUp();
        tried_.notify_all();
    }
}

void FileWriter::giveUp() {
    for (const Text& text : waiting_)
        logProblem("lost what was last saved of %s: it could not be written", text.path.c_str());
    waiting_.clear();
}

} // namespace engine
