/*
 * Runs requests on one worker thread, which drives them together through a libcurl multi handle.
 * Sending wraps a request in a transfer and puts it in a waiting list under a mutex; the worker
 * loop moves it to the running list, drives it, and posts progress and the final answer to the
 * main thread. Only the worker touches the running list until its thread has been joined.
 * Transfers still under way at that point are detached and destroyed without an answer being
 * posted.
 */
#include "engine/io/HttpClient.h"

#include "engine/base/Log.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <list>
#include <mutex>
#include <thread>

namespace engine {
namespace {

constexpr const char* allowedProtocols = "http,https";
constexpr long mostRedirects = 5;
constexpr int longestSleepMilliseconds = 60'000;

/// One request on its way. It is made on the main thread, run on the worker, and reports to the main thread.
class Transfer {
public:
    Transfer(HttpRequest request, const HttpLimits& limits, HttpCallback answered, ProgressCallback progressed)
        : request_(std::move(request)), mostBytes_(limits.bodyBytes), answered_(std::move(answered)),
          progressed_(std::move(progressed)) {
        set(CURLOPT_URL, request_.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, allowedProtocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, allowedProtocols);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, mostRedirects);
        set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connecting.count()));
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.overall.count()));
        set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise dropping a transfer waits for its name look-up.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_WRITEDATA, this);
        set(
            CURLOPT_WRITEFUNCTION, +[](char* bytes, std::size_t, std::size_t count, void* self) {
                return static_cast<Transfer*>(self)->receive({bytes, count}) ? count : 0;
            });
    }
    // libcurl holds `this` as the write target, so a transfer must stay at one address; the lists
    // therefore hold pointers.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* handle() const { return handle_.get(); }

    // Runs on the worker, once per transfer, as it moves the callback and the body out. A 404 is
    // still CURLE_OK and arrives with its status and body; a failed transfer leaves status 0 and
    // an empty body, whatever had been received.
    void finish(CURLcode result) {
        const std::string& name = request_.tag.empty() ? request_.url : request_.tag;
        HttpResponse response;
        if (result == CURLE_OK) {
            response = {static_cast<int>(info<long>(CURLINFO_RESPONSE_CODE)), std::move(body_)};
            logInfo("request %s: status %d", name.c_str(), response.status);
        } else {
            logInfo("request %s: %s", name.c_str(), curl_easy_strerror(result));
        }
        postToMainThread([answered = std::move(answered_), response = std::move(response)] { answered(response); });
    }

private:
    // The value passes through C varargs, so T must be exactly the type libcurl reads for the
    // option: `1L`, not `1`.
    template <class T>
    void set(CURLoption option, T value) {
        curl_easy_setopt(handle(), option, value);
    }

    template <class T>
    T info(CURLINFO what) const {
        T value{};
        curl_easy_getinfo(handle(), what, &value);
        return value;
    }

    // False makes the write callback report 0 bytes, on which libcurl fails the whole transfer. A
    // body of exactly the limit passes: with 8388608 bytes allowed and 8388600 held, 8 more are
    // taken but 9 are refused.
    bool receive(std::string_view bytes) {
        if (body_.size() + bytes.size() > mostBytes_)
            return false;
        body_ += bytes;
        if (progressed_) {
            // libcurl gives -1 for a length it does not know.
            const auto announced = std::max<curl_off_t>(info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T), 0);
            const TransferProgress progress{bytes.size(), body_.size(), static_cast<unsigned long long>(announced)};
            postToMainThread([progressed = progressed_, progress] { progressed(progress); });
        }
        return true;
    }

    HttpRequest request_;
    std::size_t mostBytes_;
    HttpCallback answered_;
    ProgressCallback progressed_;
    std::string body_;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), curl_easy_cleanup};
};

} // namespace

/// Drives all transfers at once on one thread.
class HttpClient::Worker {
public:
    Worker() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_.reset(curl_multi_init());
        thread_ = std::thread([this] { run(); });
    }

    ~Worker() {
        // The flag goes first, so that the loop sees it once the wake-up ends its poll. After the
        // join `running_` needs no lock. Transfers still waiting were never added to the multi
        // handle, so they need no removal.
        stopping_ = true;
        curl_multi_wakeup(multi_.get());
        thread_.join();
        for (const auto& transfer : running_)
            curl_multi_remove_handle(multi_.get(), transfer->handle());
    }

    void add(std::unique_ptr<Transfer> transfer) {
        const std::scoped_lock lock(waitingMutex_);
        waiting_.push_back(std::move(transfer));
        curl_multi_wakeup(multi_.get());
    }

private:
    void run() {
        while (!stopping_) {
            startWaiting();
            int unfinished = 0;
            curl_multi_perform(multi_.get(), &unfinished);
            reportFinished();
            // Returns early on socket activity, a libcurl timer or a wake-up. A wake-up sent
            // before the poll begins still ends it at once, so a transfer added just after
            // `startWaiting` does not sit out the minute.
            curl_multi_poll(multi_.get(), nullptr, 0, longestSleepMilliseconds, nullptr);
        }
    }

    void startWaiting() {
        const std::scoped_lock lock(waitingMutex_);
        for (const auto& transfer : waiting_)
            curl_multi_add_handle(multi_.get(), transfer->handle());
        running_.splice(running_.end(), waiting_);
    }

    void reportFinished() {
        int remaining = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &remaining)) {
            // The result must be read before the handle is removed, as removal invalidates the
            // message. Erasing comes last, since it destroys the transfer along with its easy
            // handle.
            const auto transfer = std::ranges::find(running_, message->easy_handle, &Transfer::handle);
            (*transfer)->finish(message->data.result);
            curl_multi_remove_handle(multi_.get(), (*transfer)->handle());
            running_.erase(transfer);
        }
    }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{nullptr, curl_multi_cleanup};
    std::mutex waitingMutex_;
    std::list<std::unique_ptr<Transfer>> waiting_;
    std::list<std::unique_ptr<Transfer>> running_;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

HttpClient::HttpClient() : HttpClient(HttpLimits{}) {}

HttpClient::HttpClient(HttpLimits limits) : limits_(limits) {}

HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request, HttpCallback answered, ProgressCallback progressed) {
    if (!worker_)
        worker_ = std::make_unique<Worker>();
    // An empty callback is left empty, as `receive` tests it to decide whether to post progress.
    if (progressed)
        progressed = lifetime_.guard(std::move(progressed));
    worker_->add(std::make_unique<Transfer>(std::move(request), limits_, lifetime_.guard(std::move(answered)),
                                            std::move(progressed)));
}

} // namespace engine
