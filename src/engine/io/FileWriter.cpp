#include "engine/io/FileWriter.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

void tell(const std::vector<FileWriter::Landed>& told, bool landed) {
    for (const auto& landedOrNot : told)
        landedOrNot(landed);
}

} // namespace

void FileWriter::Refusals::refused(Clock::time_point now) {
    nextTry_ = now + pause_;
    pause_ = std::min<Clock::duration>(2 * pause_, longestPause);
}

void FileWriter::Refusals::tryNow(Clock::time_point now) {
    nextTry_ = now;
    pause_ = firstPause;
}

FileWriter::FileWriter(Replace replace, Admit admit, Lost lost)
    : replace_(replace ? std::move(replace)
                       : [](const std::string& path, std::string_view content) { return replaceFile(path, content); }),
      admit_(std::move(admit)), lost_(std::move(lost)), thread_([this] { run(); }) {}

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
        if (leftAlone_.contains(path))
            return;
        // A text further up the line is left alone: taking the new one there would put it on disk ahead of what was
        // handed over since, and dropping it would put those ahead of this file's change.
        if (!waiting_.empty() && waiting_.back().path == path)
            waiting_.back().content = std::move(content);
        else
            waiting_.push_back({std::move(path), std::move(content)});
        // The player has done something since the last refusal; perhaps the disk has room again too.
        if (refusals_)
            refusals_->tryNow(Clock::now());
    }
    wake_.notify_one();
}

std::optional<std::string> FileWriter::read(const std::string& path) const {
    if (auto text = pending(path))
        return text;
    // Nothing can be handed over meanwhile: only the thread that saves a file reads it back.
    return readWholeFile(path);
}

std::optional<std::string> FileWriter::pending(const std::string& path) const {
    const std::scoped_lock lock(mutex_);
    if (const Text* text = waitingFor(path))
        return text->content;
    return std::nullopt;
}

void FileWriter::afterWriting(const std::string& path, Landed landed) {
    std::unique_lock lock(mutex_);
    if (Text* text = waitingFor(path)) {
        text->told.push_back(std::move(landed));
        return;
    }
    const bool alone = leftAlone_.contains(path);
    lock.unlock();
    landed(!alone);
}

bool FileWriter::leaveAlone(const std::string& path) {
    const std::scoped_lock lock(mutex_);
    // The refusal was that of the first in line, and goes with it: the disk has refused none of the others.
    if (refusals_ && !writing_ && !waiting_.empty() && waiting_.front().path == path)
        refusals_.reset();
    drop(path);
    return leftAlone_.insert(path).second;
}

void FileWriter::takeBack(const std::string& path) {
    const std::scoped_lock lock(mutex_);
    leftAlone_.erase(path);
}

bool FileWriter::leavesAlone(const std::string& path) const {
    const std::scoped_lock lock(mutex_);
    return leftAlone_.contains(path);
}

bool FileWriter::flush(Clock::duration longest) {
    std::unique_lock lock(mutex_);
    const bool waitsInVain = refusals_ && refusals_->flushGaveUp;
    const auto giveUpAt = Clock::now() + (waitsInVain ? Clock::duration{} : longest);
    const std::uint64_t triesBefore = tries_;
    if (refusals_) {
        refusals_->tryNow(Clock::now());
        wake_.notify_one();
    }
    for (;;) {
        if (isIdleLocked())
            return true;
        // Only once a write has been refused since the flush began: a text that waits is always tried once more.
        if (refusals_ && tries_ > triesBefore && !writing_ && Clock::now() >= giveUpAt) {
            refusals_->flushGaveUp = refusals_->flushGaveUp || longest > Clock::duration{};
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

const FileWriter::Text* FileWriter::waitingFor(const std::string& path) const {
    // A file may wait more than once; the last in line is the newest, and newer than the one being written.
    if (const auto text =
            std::find_if(waiting_.rbegin(), waiting_.rend(), [&](const Text& waiting) { return waiting.path == path; });
        text != waiting_.rend())
        return &*text;
    return writing_ && writing_->path == path ? &*writing_ : nullptr;
}

FileWriter::Text* FileWriter::waitingFor(const std::string& path) {
    return const_cast<Text*>(std::as_const(*this).waitingFor(path));
}

void FileWriter::drop(const std::string& path) {
    std::erase_if(waiting_, [&](const Text& text) {
        if (text.path == path)
            tell(text.told, false);
        return text.path == path;
    });
}

void FileWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return ending_ || !waiting_.empty(); });
        if (waiting_.empty())
            return;
        if (refusals_ && !ending_ && !refusals_->isDue(Clock::now())) {
            wake_.wait_until(lock, refusals_->nextTry());
            continue;
        }
        writeFirst(lock);
    }
}

void FileWriter::writeFirst(std::unique_lock<std::mutex>& lock) {
    writing_ = std::move(waiting_.front());
    waiting_.pop_front();

    lock.unlock();
    Replaced replaced{.outcome = Replaced::Outcome::Refused};
    if (!admit_ || admit_())
        replaced = replace_(writing_->path, writing_->content);
    lock.lock();
    ++tries_;

    switch (replaced.outcome) {
    case Replaced::Outcome::Written:
        if (refusals_)
            logProblem("%s is written again, and the saves go on", writing_->path.c_str());
        refusals_.reset();
        tell(writing_->told, true);
        break;
    case Replaced::Outcome::Refused:
        // Left alone while it was being written: nothing waits for it, and what its refusal held back goes on.
        if (leftAlone_.contains(writing_->path)) {
            refusals_.reset();
            tell(writing_->told, false);
            break;
        }
        // It goes back to the front, ahead of everything handed over since: written after them, it would leave the
        // disk holding a moment that never was.
        if (!refusals_) {
            logProblem("cannot write %s%s%s; the saves wait until it can be", writing_->path.c_str(),
                       replaced.problem.empty() ? "" : ": ", replaced.problem.c_str());
            refusals_.emplace(Clock::now());
        } else {
            refusals_->refused(Clock::now());
        }
        waiting_.push_front(std::move(*writing_));
        break;
    case Replaced::Outcome::Blocked:
        // The disk takes the others: only this file waits in vain, and no one else waits for it.
        logProblem("cannot write %s: %s; nothing more is saved in it until the game ends", writing_->path.c_str(),
                   replaced.problem.c_str());
        // Whatever the disk refused was this text: those behind it are not to wait, nor to be given up as the writer
        // ends, for a refusal that was never theirs.
        refusals_.reset();
        leftAlone_.insert(writing_->path);
        tell(writing_->told, false);
        drop(writing_->path);
        break;
    }
    // Until now a read of the file had to see this text, since the old one was still on disk.
    writing_.reset();
    if (refusals_ && ending_)
        giveUp();
    tried_.notify_all();
}

void FileWriter::giveUp() {
    // A file may wait many times over, when saves of two files take turns: one line says what became of it.
    std::set<std::string_view> named;
    for (const Text& text : waiting_) {
        if (named.insert(text.path).second)
            logProblem("lost what was last saved of %s: it could not be written", text.path.c_str());
        tell(text.told, false);
    }
    if (!waiting_.empty() && lost_)
        lost_();
    waiting_.clear();
}

} // namespace engine
