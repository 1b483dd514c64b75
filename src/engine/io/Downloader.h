// Fetches a URL into a file. Once the downloader is gone, which may happen inside one of its own callbacks, nothing
// is written and nobody is told.
#pragma once

#include "engine/base/MainThread.h"
#include "engine/io/HttpClient.h"

namespace engine {

class Downloader {
public:
    /// All are called on the main thread; any may be empty.
    struct Callbacks {
        std::function<void()> succeeded{};
        std::function<void()> failed{};
        ProgressCallback progressed{};
    };

    Downloader(std::string url, std::string path, Callbacks callbacks);

private:
    Lifetime lifetime_;
};

} // namespace engine
