/*
 * Sends real requests to two local servers, one plain and one with its own certificate, and checks
 * what the client makes of the answers. Answer serves the plain pages, while the secure server can
 * be scripted to cut off or stall a transfer. Get waits for an outcome by running the engine, and
 * BodyOf reduces that outcome to one string, so a failure can be compared like a body. Tests that
 * need a valid certificate call TrustSecure first, which restarts the engine.
 */
#include <cstdlib>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "content_service/ContentService.h"
#include "engine/async/MainThread.h"
#include "engine/net/DNSCache.h"
#include "engine/net/HttpClient.h"
#include "engine/net/WebRequest.h"
#include "support/EngineHarness.h"
#include "support/TestServer.h"

namespace Velloran {
namespace {

using Content::Fault;
using testing::HasSubstr;

void Answer(const httplib::Request& request, httplib::Response& response) {
    if (request.path == "/port") {
        // The client's port identifies its connection: the same number twice means that the
        // connection was reused.
        response.set_content(std::to_string(request.remote_port), "text/plain");
    } else if (request.path == "/header") {
        response.set_content(request.get_header_value("app"), "text/plain");
    } else if (request.path == "/redirect") {
        response.set_redirect(request.get_param_value("to"));
    } else if (request.path == "/endless") {
        // The provider never reports an end, so this body stops only when the client gives up.
        response.set_chunked_content_provider("image/png", [](std::size_t, httplib::DataSink& sink) {
            const std::string block(4096, 'x');
            return sink.write(block.data(), block.size());
        });
    } else if (request.path == "/compressible") {
        response.set_content(std::string(100'000, 'x'), "text/plain");
    } else {
        response.status = 404;
        response.set_content("No such page", "text/plain");
    }
}

// Members are destroyed in reverse order, so the engine goes before the servers that its transfers
// may still be talking to.
class HttpClientTest : public testing::Test {
protected:
    void SetUp() override { Engine.Start(); }

    HttpOutcome Get(HttpRequest request) { return Engine.Await(HttpClient::Instance().Send(request).Outcome); }
    std::string BodyOf(HttpRequest request) {
        const HttpOutcome outcome = Get(std::move(request));
        return outcome.Response ? std::string(AsText(outcome.Response->Body)) : "failed: " + outcome.Error;
    }

    void TrustSecure() {
        // The restart has to follow the setting, so that the engine starts with the authority in
        // place.
        Engine.Settings["ca_file"] = Secure.CaFile();
        Engine.Restart();
    }
    std::string SecureUrl(const std::string& host = "127.0.0.1") {
        return fmt::format("https://{}:{}/resolve?name=x", host, Secure.Port());
    }

    /// Sends a request and returns once the server holds it back.
    HttpTransfer SendStalled(double timeout) {
        TrustSecure();
        Engine.WaitsForNetwork = false;
        Secure.Script().Fail("", Fault::Stall());
        const HttpTransfer transfer = HttpClient::Instance().Send({.Url = SecureUrl(), .TimeoutSeconds = timeout});
        // Waits for the server and not for a fixed time, so that a test that aborts or times out
        // acts on a request that has really arrived.
        while (Secure.Script().StalledCount() == 0) {
            std::this_thread::yield();
        }
        return transfer;
    }

    TestServer Plain{Answer};
    Content::ContentService Secure{{.HostName = "secure.test"}};
    EngineHarness Engine;
};

TEST_F(HttpClientTest, SendsHeadersAndReadsStatusAndHeaders) {
    EXPECT_EQ(BodyOf({.Url = Plain.Url("/header"), .Headers = {{"app", "tint"}}}), "tint");

    const HttpOutcome missing = Get({.Url = Plain.Url("/missing")});
    ASSERT_EQ(missing.State, HttpState::Finished);
    EXPECT_EQ(missing.Response->StatusCode, 404);
    EXPECT_EQ(missing.Response->Message, "Not Found");
    // Header names are matched without regard to case.
    EXPECT_EQ(missing.Response->Header("content-TYPE"), "text/plain");
    // For HttpClient a 404 is a finished transfer with a response. WebRequest turns the same
    // answer into an error made of the status line and the body.
    EXPECT_EQ(Engine.Await(WebRequest::Get({.Url = Plain.Url("/missing")})).Error(),
              "HTTP 404 Not Found\nNo such page");
}

TEST_F(HttpClientTest, ReusesItsConnectionButAWebRequestOpensItsOwn) {
    const std::string port = BodyOf({.Url = Plain.Url("/port")});
    EXPECT_EQ(BodyOf({.Url = Plain.Url("/port")}), port);
    EXPECT_NE(AsText(*Engine.Await(WebRequest::Get({.Url = Plain.Url("/port")}))), port);
}

TEST_F(HttpClientTest, GoesOnlyToWebAddresses) {
    const std::string file = "file://" + Secure.CaFile().string();
    // The file exists, so only the refusal of its scheme can stop the request. The redirects check
    // that the rule also holds for addresses named by a server.
    for (const std::string& url :
         {file, Plain.Url("/redirect?to=" + file), Plain.Url("/redirect?to=ftp://127.0.0.1:1/"), std::string(),
          std::string("http://"), std::string("127.0.0.1/port")}) {
        const HttpOutcome outcome = Get({.Url = url});
        EXPECT_EQ(outcome.State, HttpState::Error) << url;
        EXPECT_THAT(outcome.Error, testing::AnyOf(HasSubstr("Not an http"), HasSubstr("not supported or disabled")));
    }
    // A relative target stays on the same server and is followed.
    EXPECT_EQ(Get({.Url = Plain.Url("/redirect?to=/port")}).Response->StatusCode, 200);
}

TEST_F(HttpClientTest, BoundsTheBodyHoweverItIsSent) {
    for (const char* path : {"/endless", "/compressible"}) {
        // The limit is one byte below the 100'000 of "/compressible". It counts the unpacked body,
        // so good compression does not help a large one through.
        EXPECT_EQ(BodyOf({.Url = Plain.Url(path), .BodyLimit = 99'999}), "failed: The body is longer than 99999 bytes");
    }
    EXPECT_EQ(BodyOf({.Url = Plain.Url("/compressible"), .BodyLimit = 100'000}).size(), 100'000);
}

TEST_F(HttpClientTest, RefusedAndCutOffTransfersHaveNoResponse) {
    TrustSecure();
    Secure.Script().Fail("", Fault::CutOff());
    for (const std::string& url : {std::string(RefusingUrl), SecureUrl()}) {
        const HttpOutcome outcome = Get({.Url = url});
        EXPECT_EQ(outcome.State, HttpState::Error) << url;
        EXPECT_FALSE(outcome.Response) << url;
    }
}

TEST_F(HttpClientTest, VerifiesTheCertificateAlsoThroughTheDnsCache) {
    // The authority is not known yet, so even the right address fails.
    EXPECT_THAT(BodyOf({.Url = SecureUrl()}), HasSubstr("certificate"));

    TrustSecure();
    DNSCache& dns = DNSCache::Instance();
    // Without an entry in the cache the name leads nowhere.
    EXPECT_FALSE(Get({.Url = SecureUrl("secure.test")}).Response);
    // An entry may hold aliases next to addresses. Only the address is given back below.
    dns.AddDnsCache("secure.test", {"an.alias", "127.0.0.1"});
    // This name leads to the same server, whose certificate is made out to another host, so the
    // connection must fail although the authority is known.
    dns.AddDnsCache("impostor.test", {"127.0.0.1"});
    EXPECT_TRUE(Get({.Url = SecureUrl("secure.test")}).Response);
    EXPECT_THAT(BodyOf({.Url = SecureUrl("impostor.test")}), HasSubstr("certificate"));

    // An entry that led to the wrong place is dropped, so that the host is looked for again.
    EXPECT_THAT(dns.Addresses("secure.test"), testing::ElementsAre("127.0.0.1"));
    EXPECT_FALSE(dns.IsHasDns("impostor.test"));
    EXPECT_THAT(BodyOf({.Url = SecureUrl("impostor.test")}), HasSubstr("resolve"));
}

TEST_F(HttpClientTest, AMappedHostsAuthorityCountsForThatHostAlone) {
    HttpClient::Instance().MapHost("secure.test", Secure.Port(), ReadFile(Secure.CaFile()));
    EXPECT_TRUE(Get({.Url = "https://secure.test/resolve?name=x"}).Response);
    EXPECT_THAT(BodyOf({.Url = SecureUrl()}), HasSubstr("certificate"));
}

TEST_F(HttpClientTest, AProxyDoesNotCatchLoopbackTraffic) {
    DNSCache::Instance().UseSystemResolver = true;
    // Nothing is expected to listen on port 1, so a request sent through this proxy would fail.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    EXPECT_TRUE(Get({.Url = Plain.Url("/port")}).Response);
    EXPECT_TRUE(Get({.Url = Plain.Url("/port", "game.localhost")}).Response);
    // The environment belongs to the whole process, and later tests would inherit the proxy.
    unsetenv("http_proxy");
}

TEST_F(HttpClientTest, AStalledTransferTimesOutOnTheInjectedClock) {
    const HttpTransfer transfer = SendStalled(10);
    // 9.9 seconds stay just below the limit of 10, and the 0.2 allowed in the next wait carry the
    // clock past it.
    Engine.Advance(9.9);
    EXPECT_FALSE(transfer.Outcome.IsCompleted());
    EXPECT_EQ(Engine.Await(transfer.Outcome, 0.2).State, HttpState::TimedOut);
    BackgroundWork::WaitUntilIdle(BackgroundWork::Kind::Network);
}

TEST_F(HttpClientTest, AStalledTransferCanBeAborted) {
    const HttpTransfer transfer = SendStalled(0);
    transfer.Abort();
    // A second abort must do no harm.
    transfer.Abort();
    EXPECT_EQ(Engine.Await(transfer.Outcome, 0).State, HttpState::Aborted);
}

TEST_F(HttpClientTest, AStalledTransferDoesNotHoldUpQuitting) {
    SendStalled(0);
    Engine.Quit();
    // The server still holds the request, so quitting did not wait for it to be answered.
    EXPECT_EQ(Secure.Script().StalledCount(), 1);
}

}  // namespace
}  // namespace Velloran
