/*
 * Checks the network layer against scripted servers: address rewriting, repeated attempts, the
 * queue for thumbnails, name resolution through a web resolver, and downloads that resume.
 * `NetworkTest` starts the game with its resolver pointed at the test service. `DownloadTest` adds
 * a destination, its partial file and a second server for range answers that the catalogue service
 * does not give. Scripted answers are used in the order in which they were added, so the order of
 * the `Fail` calls decides what each attempt meets.
 */
#include "app/state/ConfigModel.h"
#include "app/state/Define.h"
#include "catalogue/CatalogueTest.h"
#include "catalogue/api/ApiModel.h"
#include "catalogue/network/DnsMgr.h"
#include "catalogue/network/DownloadMgr.h"
#include "catalogue/network/NetworkSystem.h"
#include "engine/net/DNSCache.h"
#include "support/TestServer.h"

namespace Velloran {
namespace {

using testing::HasSubstr;

constexpr auto FileUrl = "https://content.localhost/file";
// Ten bytes long, which the size checks of the download tests rely on.
constexpr auto Digits = "0123456789";

class NetworkTest : public CatalogueTest {
protected:
    void SetUp() override {
        AllowNetworkErrors();
        // Has to be set before the start, as the game is already running when a test body begins.
        Game.Settings["doh_url"] = "https://content.localhost";
        Game.StartUntilReady();
    }

    static NetworkSystem& Network() { return MainBus::Get<NetworkSystem>(); }
};

TEST_F(NetworkTest, PlainAddressesAreUpgradedExceptForTheDebugServer) {
    GetRequestConfig request;
    request.SetUrl("http://a/?b=http://c");
    // The rewriting covers the whole text of a plain address, even an address inside its query.
    // One that already begins with https is left as it is, query included.
    EXPECT_EQ(request.Url(), "https://a/?b=https://c");
    request.SetUrl("https://a/?b=http://c");
    EXPECT_EQ(request.Url(), "https://a/?b=http://c");
    // The debug server is reached over plain http, so this setting turns the rewriting off.
    ModelSettings::Instance().SetIsDebugServer(1);
    request.SetUrl("http://a/");
    EXPECT_EQ(request.Url(), "http://a/");
}

TEST_F(NetworkTest, APackageGetsASecondRoad) {
    Script().Fail("/file", Fault::CutOff(), 1);
    Script().Fail("/file", Fault::Body(Digits), 1);
    // Without a count this answer stays for good. The first call uses up the two answers before it
    // and succeeds, and the second call meets nothing but this one.
    Script().Fail("/file", Fault::Status(500));
    const GetRequestPtr request = ApiModel::MakeRequest(FileUrl, 1);
    EXPECT_EQ(Game.Await(Network().BreakpointGetToHttpClient(request)), ToBytes(Digits));
    EXPECT_EQ(request->Result, RequestResult::Success);

    // The same request object is used again, so its result must change from success to the new
    // failure.
    EXPECT_FALSE(Game.Await(Network().BreakpointGetToHttpClient(request)));
    EXPECT_EQ(request->Result, RequestResult::ConnectionError);
    EXPECT_EQ(request->Message,
              "Finished_response.Message Internal Server Error_StatusCode 500_IsSuccess False_"
              "https://content.localhost/file_HTTP 500 Internal Server Error\nScripted failure");
}

TEST_F(NetworkTest, OneMoreThumbnailThanTheLimitRunsAndTheRestWaitInOrder) {
    // A limit of 2 lets three requests run, as the test's name says.
    Network().MaxParallelNet = 2;
    Script().Fail("/file", Fault::Stall());
    std::vector<Task<>> fetches;
    for (int number = 0; number < 6; ++number) {
        const GetRequestPtr request = ApiModel::MakeRequest(FileUrl + std::to_string(number), 1);
        fetches.push_back(WithoutResult(Network().AsyncGetTextureByQueue(request, false)));
    }
    // Waits for the three that can run. The second that follows gives a fourth the time to show
    // itself if the limit did not hold.
    RunUntilStalled(3);
    Game.Advance(1);
    EXPECT_EQ(Network().CurrentParallelNet(), 3);
    // Local reads have slots of their own.
    EXPECT_FALSE(Game.Await(Network().AsyncGetTextureByQueue(ApiModel::MakeRequest("/no/such/file"), true)).RawData);

    // With a limit of 0 one request still runs at a time. The three that wait are therefore sent
    // strictly one after the other, and their order in the log can be checked.
    Network().MaxParallelNet = 0;
    ReleaseStalled();
    Game.Await(WhenAll(fetches));
    const std::vector<Content::Request> requests = Script().Requests("/file");
    ASSERT_EQ(requests.size(), 6);
    // The first three ran side by side and may have arrived in any order, so only the last three
    // are compared.
    EXPECT_EQ(requests[3].Path + requests[4].Path + requests[5].Path, "/file3/file4/file5");
    EXPECT_EQ(Network().CurrentParallelNet(), 0);
}

TEST_F(NetworkTest, AHostThatTheDeviceCannotResolveIsReachedThroughTheFallback) {
    // A second service under a name that the device cannot resolve, with a certificate authority
    // of its own. The game is started again below to take up that authority.
    Content::ContentService hidden({.HostName = "hidden.test"});
    hidden.Script().Fail("/file", Fault::Body(Digits));
    Game.Settings["ca_file"] = hidden.CaFile();
    Game.StartUntilReady();
    MainBus::Get<ConfigModel>().RemoteConfigJson["network_dns_log"] = true;
    // Only the last entry is usable. An alias is no address, 256 is out of range for an address
    // part, and a number in place of a text or of a record is skipped without losing the entries
    // after it.
    Script().Fail("/resolve?name=hidden.test", Fault::Body(R"({"Status": 0, "Answer": [
        {"data": "alias.test."}, {"data": "256.1.1.1"}, {"data": 7}, 7, {"data": "127.0.0.1"}]})"));

    const GetRequestPtr request = ApiModel::MakeRequest(fmt::format("https://hidden.test:{}/file", hidden.Port()));
    EXPECT_EQ(Game.Await(Network().AsyncGet(request)), ToBytes(Digits));
    EXPECT_EQ(DNSCache::Instance().Addresses("hidden.test"), Texts{"127.0.0.1"});
    EXPECT_EQ(Game.ValuesOf("network_dns"), (EventValues{{"type", std::string("google")}, {"status", true}}));

    // The host has its address by now, and the check still reports an event.
    Game.Await(DnsMgr::Instance().CheckHostName("hidden.test"), 0);
    EXPECT_EQ(Game.CountEvents("network_dns"), 2);
}

TEST_F(NetworkTest, AUselessResolverAnswerAddsNothing) {
    // In turn: a status other than 0, an answer that is no array, a missing status, an array at
    // the top level, and a page that is no JSON.
    for (const char* answer : {R"({"Status": 3, "Answer": [{"data": "127.0.0.1"}]})", R"({"Status": 0, "Answer": 1})",
                               R"({"Answer": [{"data": "127.0.0.1"}]})", "[]", HotelPage}) {
        Script().Fail(Routes::Resolve, Fault::Body(answer), 1);
        // The name holds characters that separate query parameters. The request count below
        // matches only if they were escaped, so the name cannot add a parameter of its own.
        Game.Await(DnsMgr::Instance().CheckHostName("a&type=b"));
        EXPECT_FALSE(DNSCache::Instance().IsHasDns("a&type=b")) << answer;
    }
    EXPECT_EQ(CountRequests("/resolve?name=a%26type%3Db"), 5);

    // This name is never passed to the resolver, so the count stays at 5.
    Game.Await(DnsMgr::Instance().CheckHostName("localhost"));
    EXPECT_EQ(CountRequests(Routes::Resolve), 5);
    EXPECT_EQ(Game.CountEvents("network_dns"), 0);
}

// Downloads to a fixed destination. The partial file beside it is what a later attempt goes on
// from, so tests look at both.
class DownloadTest : public NetworkTest {
protected:
    Path Destination() const { return Game.DataFolder() / "files" / "picture"; }
    Path Temporary() const { return Game.DataFolder() / "files" / "picture_Temp"; }
    DataHttpInfo Download(const std::string& url) {
        return Game.Await(DownloadMgr::Instance().DownloadAsync(url, Destination()));
    }

    /// Downloads from a server that answers a range request with just this.
    DataHttpInfo ResumeWith(int status, std::string body, std::string contentRange) {
        // Five bytes stand for an earlier attempt that was cut off, so the download asks for the
        // rest from byte 5 on.
        WriteFile(Temporary(), "01234");
        _server.emplace([=](const httplib::Request& request, httplib::Response& response) {
            // httplib would otherwise apply the requested range to the answer itself. With the
            // ranges cleared, the status and body go out just as the test gave them.
            const_cast<httplib::Request&>(request).ranges.clear();
            response.status = status;
            response.set_content(body, "application/zip");
            response.set_header("Content-Range", contentRange);
        });
        return Download(_server->Url("/file"));
    }

    // `_server` belongs to this class and is destroyed before the `Game` of the base class, so the
    // game has to stop using it first.
    void TearDown() override { Game.Quit(); }

private:
    std::optional<TestServer> _server;
};

TEST_F(DownloadTest, GoesOnFromWhereItWasCutOff) {
    const std::string url = Game.Service().Catalogue().Launch()["kite_flying"][0]["desert_mirage"];
    // The undamaged file to compare with. This is also the first of the four requests counted at
    // the end.
    const Bytes whole = Game.Await(Network().AsyncGet(ApiModel::MakeRequest(url))).value();
    Script().Fail("/banners/", Fault::CutOff(), 1);
    Script().Fail("/banners/", Fault::Status(500), 1);

    EXPECT_FALSE(Download(url).Bytes);
    EXPECT_THAT(Download(url).Error, HasSubstr("_StatusCode 500"));
    // The first half survives the failed second attempt, and the body of the error answer is not
    // added to it.
    EXPECT_EQ(ReadFile(Temporary()), AsText(whole).substr(0, whole.size() / 2));

    EXPECT_EQ(Download(url).Bytes, whole);
    EXPECT_EQ(Script().Requests("/banners/").back().Headers.at("range"), fmt::format("bytes={}-", whole.size() / 2));
    EXPECT_FALSE(exists(Temporary()));
    // The file is complete at its destination, so this call reads it and sends no request.
    EXPECT_EQ(Download(url).Bytes, whole);
    EXPECT_EQ(CountRequests("/banners/"), 4);
}

TEST_F(DownloadTest, StartsAfreshWhenTheServerIgnoresTheRange) {
    // Status 200 means the whole file. Adding it to the five bytes already there would give 15
    // bytes instead of 10.
    EXPECT_EQ(ResumeWith(200, Digits, "").Bytes, ToBytes(Digits));
}

TEST_F(DownloadTest, FailsAtTheWrongSize) {
    // Five stored bytes and three new ones make 8, while the header promises 10. Both files go, so
    // the next attempt starts from nothing.
    EXPECT_EQ(ResumeWith(206, "567", "bytes 5-7/10").Error, "Received 8 bytes instead of 10");
    EXPECT_FALSE(exists(Destination()));
    EXPECT_FALSE(exists(Temporary()));
}

TEST_F(DownloadTest, DropsAStartThatTheServerRefuses) {
    // The server has only 3 bytes and the stored start has 5, so that start can never be
    // continued. Keeping it would bring the same refusal each time.
    EXPECT_FALSE(ResumeWith(416, "", "bytes */3").Bytes);
    EXPECT_FALSE(exists(Temporary()));
}

TEST_F(DownloadTest, AbortFailsTheRunningDownloadAndTheNextGoesOn) {
    DownloadMgr& downloads = DownloadMgr::Instance();
    // An abort with nothing running must not carry over to the downloads that are started later.
    downloads.Abort();
    Script().Fail("/file", Fault::Stall(), 1);
    Script().Fail("/file", Fault::Body(Digits));
    const auto first = downloads.DownloadAsync(FileUrl, Game.DataFolder() / "first");
    const auto second = downloads.DownloadAsync(FileUrl, Destination());
    RunUntilStalled();
    // Only the first download is stalled here. It fails with "Aborted", while the second still
    // delivers its bytes.
    downloads.Abort();
    Game.WaitsForNetwork = true;
    EXPECT_EQ(Game.Await(first).Error, "Aborted");
    EXPECT_EQ(Game.Await(second).Bytes, ToBytes(Digits));
}

}  // namespace
}  // namespace Velloran
