#include "engine/io/FileWriter.h"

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
    handedOver_.notify_one();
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
    }
    handedOver_.notify_one();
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

void FileWriter::flush() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return waiting_.empty() && !writing_; });
}

bool FileWriter::isIdle() const {
    const std::scoped_lock lock(mutex_);
    return waiting_.empty() && !writing_;
}

bool FileWriter::failed(const std::string& path) const {
    const std::scoped_lock lock(mutex_);
    return failed_.contains(path) && !waitingFor(path);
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
        handedOver_.wait(lock, [this] { return ending_ || !waiting_.empty(); });
        if (waiting_.empty())
            return;
        writing_ = std::move(waiting_.front());
        waiting_.pop_front();

        lock.unlock();
        const bool written = replace_(writing_->path, writing_->content);
        lock.lock();

        if (written)
            failed_.erase(writing_->path);
        else
            failed_.insert(writing_->path);
        // Until now a read of the file had to see this text, since the old one was still on disk.
        writing_.reset();
        if (waiting_.empty())
            done_.notify_all();
    }
}

} // namespace engine
