/*
 * Runs the HTTP client and the downloader against a loopback server whose handlers misbehave on
 * purpose: they redirect in circles, send without end, break off early or never answer. Tests go
 * through get(), which sends one request and waits until its callback has stored an answer. Status
 * 0 with an empty body is what a failed fetch is expected to look like, while a real HTTP error
 * keeps its own status, such as 404. The downloader tests instead watch callbacks, the log and the
 * target file.
 */
#include "engine/io/Downloader.h"
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"
#include "support/EngineHarness.h"
#include "support/LoopbackServer.h"

#include <atomic>

namespace solitaire {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;

// The explicit length 5 keeps the zero byte, which would otherwise end the literal after "PNG".
// The body is 100,005 bytes long, and a client that treated it as a C string would fail the
// comparison.
const std::string picture = std::string("\x89PNG\0", 5) + std::string(100'000, 'p');

void servePicture(const Request&, Response& response) {
    response.set_content(picture, "image/png");
}

class HttpTest : public EngineTest {
protected:
    HttpTest() {
        server_.Get("/picture", servePicture);
        server_.Get("/loop", [](const Request&, Response& response) { response.set_redirect("/loop"); });
        server_.Get("/go", [](const Request& request, Response& response) {
            response.set_redirect(request.get_param_value("to"));
        });
        // The provider writes another picture whenever it is asked and never marks the end, so
        // only the client can stop this transfer.
        server_.Get("/endless", [](const Request&, Response& response) {
            response.set_chunked_content_provider("image/png", [](std::size_t, httplib::DataSink& sink) {
                return sink.write(picture.data(), picture.size());
            });
        });
        // Announces 1000 bytes but sends 10: the next call comes with offset 10 and returns false,
        // which breaks the response off.
        server_.Get("/cut", [](const Request&, Response& response) {
            response.set_content_provider(1000, "image/png", [](std::size_t offset, auto, httplib::DataSink& sink) {
                return offset == 0 && sink.write(picture.data(), 10);
            });
        });
        server_.Get("/hang", [this](const Request&, Response&) {
            // Tells the test that the request has arrived. The handler then blocks its server
            // thread until the destructor sets released_.
            hanging = true;
            released_.wait(false);
        });
        host = server_.start();
    }

    ~HttpTest() override {
        // This body runs before any member is destroyed, so a handler still blocked in /hang can
        // return before server_ goes away.
        released_ = true;
        released_.notify_all();
    }

    std::string url(const std::string& path) const { return "http://" + host + path; }

    // The callback has to arrive on the calling thread, and only after send() has returned, hence
    // the check that answer is still empty. If none arrives in time, the result has status -1,
    // which no test confuses with the 0 of a failed fetch.
    HttpResponse get(const std::string& address, HttpClient& client = httpClient()) {
        std::optional<HttpResponse> answer;
        const auto mainThread = std::this_thread::get_id();
        client.send({address}, [&](const HttpResponse& response) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            answer = response;
        });
        EXPECT_FALSE(answer);
        EXPECT_TRUE(waitUntil([&] { return answer.has_value(); })) << address;
        return answer.value_or(HttpResponse{-1});
    }

    std::string host;
    std::atomic<bool> hanging = false;
    const std::string file = dataDirectory() + "download.png";

private:
    std::atomic<bool> released_ = false;
    // Declared last and so destroyed first, while the flags its handlers use still exist.
    LoopbackServer<> server_;
};

TEST_F(HttpTest, DeliversStatusAndBodyAlsoThroughARedirect) {
    const HttpResponse response = get(url("/go?to=/picture"));
    EXPECT_EQ(response.status, 200);
    EXPECT_TRUE(response.body == picture);
    EXPECT_EQ(get(url("/absent")).status, 404);
}

TEST_F(HttpTest, WhatCannotBeFetchedWholeAndSafelyIsNoAnswer) {
    // The file really exists, so a client that followed a file address, directly or by redirect,
    // would return a body and be noticed.
    replaceFile(file, "private");
    for (const std::string& address : {"file://" + file, url("/go?to=file://" + file), url("/loop"), url("/endless"),
                                       url("/cut"), std::string("http://127.0.0.1:1/"), std::string()}) {
        const HttpResponse response = get(address);
        EXPECT_EQ(response.status, 0) << address;
        EXPECT_TRUE(response.body.empty()) << address;
    }
    clearLog();
    get(url("/go?to=ftp://127.0.0.1:1/"));
    EXPECT_EQ(timesLogged("Unsupported protocol"), 1);
}

TEST_F(HttpTest, ASilentServerIsGivenUpOn) {
    // The handler answers only once the fixture is torn down, so the limit of 50 ms is what ends
    // this request.
    HttpClient impatient({.overall = 50ms});
    EXPECT_EQ(get(url("/hang"), impatient).status, 0);
}

TEST_F(HttpTest, AHangingRequestHoldsUpNeitherOthersNorQuitting) {
    {
        HttpClient patient({.overall = 24h});
        // The request is still open when patient is destroyed at the end of the block. The step()
        // after it gives a late callback the chance to show itself.
        patient.send({url("/hang")}, [](const HttpResponse&) { ADD_FAILURE() << "answered"; });
        ASSERT_TRUE(waitUntil([&] { return hanging.load(); }));
        EXPECT_TRUE(get(url("/picture"), patient).ok());
    }
    step();
}

TEST_F(HttpTest, ACertificateThatNobodyVouchesForIsRefused) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Subject and issuer are the same and the certificate is signed with its own key, so no known
    // authority stands behind it. Its dates run from an hour ago to an hour ahead, so they give no
    // reason to refuse it.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    LoopbackServer<httplib::SSLServer> impostor(certificate.get(), key.get());
    impostor.Get("/picture", servePicture);
    EXPECT_EQ(get("https://" + impostor.start() + "/picture").status, 0);
    EXPECT_EQ(timesLogged("certificate"), 1);
}

TEST_F(HttpTest, ADownloadReportsItsProgressAndMayEndItselfOnSuccess) {
    unsigned long long sum = 0;
    const auto progressed = [&](const TransferProgress& progress) {
        sum += progress.inThisStep;
        EXPECT_EQ(progress.received, sum);
        EXPECT_EQ(progress.expected, picture.size());
    };
    std::unique_ptr<Downloader> download;
    // The success callback destroys the downloader that is calling it, so the downloader must not
    // touch its own members after that call.
    download = std::make_unique<Downloader>(
        url("/picture"), file, Downloader::Callbacks{.succeeded = [&] { download.reset(); }, .progressed = progressed});

    ASSERT_TRUE(waitUntil([&] { return !download; }));
    EXPECT_EQ(sum, picture.size());
    EXPECT_TRUE(readWholeFile(file) == picture);
}

TEST_F(HttpTest, AFailedDownloadSaysSoAndLeavesTheOldFile) {
    replaceFile(file, "old");
    int failures = 0;
    const Downloader::Callbacks callbacks{.succeeded = [] { ADD_FAILURE(); }, .failed = [&] { ++failures; }};
    // Each of the three fails in its own way: by status, by a body that ends after 10 of 1000
    // bytes, and by a folder that does not exist. The count must reach 3.
    const Downloader absent(url("/absent"), file, callbacks);
    const Downloader cut(url("/cut"), file, callbacks);
    const Downloader unwritable(url("/picture"), dataDirectory() + "no/such/folder", callbacks);

    EXPECT_TRUE(waitUntil([&] { return failures == 3; }));
    EXPECT_EQ(readWholeFile(file), "old");
}

TEST_F(HttpTest, ADownloaderThatIsGoneWritesNothingAndTellsNobody) {
    const auto unexpected = [](auto&&...) { ADD_FAILURE(); };
    { const Downloader gone(url("/picture"), file, {unexpected, unexpected, unexpected}); }

    // The transfer goes on without its downloader. Waiting for its log line, and then for a whole
    // further request, gives a stray callback or write time to happen before the file is looked
    // for.
    ASSERT_TRUE(waitUntil([&] { return timesLogged("status 200") == 1; }));
    get(url("/absent"));
    EXPECT_EQ(readWholeFile(file), std::nullopt);
}

} // namespace
} // namespace solitaire
