#include "engine/io/Downloader.h"

#include "engine/io/Files.h"

namespace engine {

Downloader::Downloader(std::string url, std::string path, Callbacks callbacks) {
    ProgressCallback progressed;
    if (callbacks.progressed)
        progressed = lifetime_.guard(callbacks.progressed);

    // The request owns the callbacks, so one of them may destroy the downloader.
    auto answered = [path = std::move(path), callbacks = std::move(callbacks)](const HttpResponse& response) {
        // A download is only kept while it is shown, so it is not worth a sync on the main thread.
        const bool stored = response.ok() && replaceFile(path, response.body, Durability::Passing);
        if (const auto& tell = stored ? callbacks.succeeded : callbacks.failed)
            tell();
    };
    httpClient().send({std::move(url)}, lifetime_.guard(std::move(answered)), std::move(progressed));
}

} // namespace engine
