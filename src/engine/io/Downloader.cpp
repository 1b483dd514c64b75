#include "engine/io/Downloader.h"

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace engine {

Downloader::Downloader(std::string url, std::string path, Callbacks callbacks) {
    ProgressCallback progressed;
    if (callbacks.progressed)
        progressed = lifetime_.guard(callbacks.progressed);

    // The request owns the callbacks, so one of them may destroy the downloader.
    auto answered = [path = std::move(path), callbacks = std::move(callbacks)](const HttpResponse& response) {
        // A download is only kept while it is shown, so it is not worth a sync on the main thread.
        bool stored = response.ok();
        if (const Replaced replaced = stored ? replaceFile(path, response.body, Durability::Passing) : Replaced{};
            !replaced) {
            logProblem("cannot keep the download in %s: %s", path.c_str(), replaced.problem.c_str());
            stored = false;
        }
        if (const auto& tell = stored ? callbacks.succeeded : callbacks.failed)
            tell();
    };
    httpClient().send({std::move(url)}, lifetime_.guard(std::move(answered)), std::move(progressed));
}

} // namespace engine
