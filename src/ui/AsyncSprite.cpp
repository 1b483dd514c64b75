/*
 * Shows the placeholder at once, then starts a download into a file under the writable path whose
 * name ends in a fresh id. When the download succeeds, that file takes the placeholder's place by
 * the same stretching step. When it fails, the downloader is dropped and the sprite keeps what it
 * shows.
 */
#include "ui/AsyncSprite.h"

#include "engine/app/Device.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/io/Files.h"
#include "ui/nodeutils.h"

#include <algorithm>

namespace solitaire {
namespace {

/// A file's id is the time, or the next free number when two sprites are made within a millisecond.
struct FileIds {
    std::int64_t last = 0;

    // A clock that steps back cannot repeat an id: with `last` at 1000 and the clock at 990, the
    // result is 1001.
    std::int64_t next() { return last = std::max(last + 1, asyncutils::get_time()); }
};

void logProgress(const TransferProgress& progress) {
    logInfo("%llu %llu %llu", progress.inThisStep, progress.received, progress.expected);
}

} // namespace

std::int64_t asyncutils::get_time() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(device().timeSinceEpoch()).count();
}

std::shared_ptr<AsyncSprite> AsyncSprite::createFromURL(const std::string& url, Size size,
                                                        const std::string& placeholder) {
    auto sprite = std::make_shared<AsyncSprite>();
    sprite->initFromURL(url, size, placeholder);
    return sprite;
}

AsyncSprite::~AsyncSprite() {
    removeFile(temporaryFile_);
}

void AsyncSprite::initFromURL(const std::string& url, Size size, const std::string& placeholder) {
    wantedSize_ = size;
    if (!placeholder.empty())
        showStretched(placeholder);
    temporaryFile_ = files().writablePath() + "__asyncSprite__" + std::to_string(singleton<FileIds>().next());
    // The callbacks hold a bare `this`, so the downloader must not outlive the sprite. As a member
    // it goes with it.
    downloader_.emplace(url, temporaryFile_,
                        Downloader::Callbacks{.succeeded = [this] { onDownloadCompleted(); },
                                              .failed = [this] { downloader_.reset(); },
                                              .progressed = logProgress});
}

void AsyncSprite::onDownloadCompleted() {
    showStretched(temporaryFile_);
    downloader_.reset();
}

void AsyncSprite::showStretched(const std::string& file) {
    // A picture that cannot be shown leaves the present size alone.
    if (showFile(file))
        nodeutils::set_size(*this, wantedSize_);
}

} // namespace solitaire
