// HTTP GET on a worker thread, answered on the main thread. Only http and https are spoken, certificates are
// verified, and time and size are limited. Requests still in flight are dropped when the client goes.
#pragma once

#include "engine/base/MainThread.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace engine {

struct HttpRequest {
    std::string url;
    std::string tag{}; ///< Names the request in the log.
};

struct HttpResponse {
    int status = 0; ///< 0 when there was no answer.
    std::string body{};

    bool ok() const { return status == 200; }
};

using HttpCallback = std::function<void(const HttpResponse&)>;

struct TransferProgress {
    unsigned long long inThisStep;
    unsigned long long received;
    unsigned long long expected; ///< 0 when the server did not say.
};

using ProgressCallback = std::function<void(const TransferProgress&)>;

struct HttpLimits {
    std::chrono::milliseconds connecting = std::chrono::seconds(10);
    std::chrono::milliseconds overall = std::chrono::seconds(30);
    std::size_t bodyBytes = 8 << 20;
};

class HttpClient {
public:
    HttpClient();
    explicit HttpClient(HttpLimits limits);
    ~HttpClient();

    /// Returns at once. `answered` is called once, with or without an answer.
    void send(HttpRequest request, HttpCallback answered, ProgressCallback progressed = {});

private:
    class Worker;

    HttpLimits limits_;
    Lifetime lifetime_;
    std::unique_ptr<Worker> worker_; ///< Started by the first request.
};

HttpClient& httpClient();

} // namespace engine
