/*
 * Starts a real content service for each test and mostly questions it over HTTPS with command-line
 * tools, so that independent programs judge its signing, paging, packages and faults. The fixture
 * gives it fixed keys, a fixed day and a fresh temporary folder. Requests go from Ask or Status
 * through Curl, which only builds a command, to Shell, which runs it in that folder and returns
 * what it printed. Some tests replace or stop the service midway, and later calls speak to the one
 * that is there at that moment.
 */
#include <future>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content_service/ContentService.h"
#include "content_service/Files.h"
#include "content_service/SeedData.h"

namespace Velloran::Content {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
namespace fs = std::filesystem;

/// Speaks to the service through other people's programs: curl, md5sum, unzip and dwebp.
class ContentServiceTest : public testing::Test {
protected:
    ContentServiceTest() {
        std::string pattern = fs::temp_directory_path() / "tintworks-content-XXXXXX";
        _folder = mkdtemp(pattern.data());
        _options = {.SignKey = "0123456789abcdef",
                    .PackageKey = "fedcba9876543210",
                    .CacheFolder = _folder / "cache",
                    .StateFolder = _folder,
                    .Today = 2024y / 3 / 1};
        _service.emplace(_options);
    }

    ~ContentServiceTest() override {
        // Members outlive the destructor's body, so without this the service would still be
        // running while its folder is deleted.
        _service.reset();
        fs::remove_all(_folder);
    }

    // The redirection binds to the last command alone, so only its standard error is caught. The
    // exit status is dropped: a test must recognise a failure by the text.
    std::string Shell(const std::string& command) const {
        const std::unique_ptr<FILE, decltype(&pclose)> pipe(
            popen(fmt::format("cd '{}' && {} 2>&1", _folder.string(), command).c_str(), "r"), pclose);
        std::string output;
        // An int, so that a 0xff in binary output is not taken for EOF.
        for (int byte = 0; (byte = std::fgetc(pipe.get())) != EOF;) {
            output += static_cast<char>(byte);
        }
        return output;
    }

    // printf adds no line break, which would change the digest. `text` stands in single quotes and
    // must hold none.
    std::string Md5Sum(const std::string& text) const {
        return Shell("printf %s '" + text + "' | md5sum").substr(0, 32);
    }

    // Builds the command without running it, so that callers can chain two of them. The URL keeps
    // the name content.localhost for the certificate check, while --connect-to leads to where the
    // service listens. --path-as-is stops curl from resolving the `..` that a test sends on
    // purpose.
    std::string Curl(const std::string& path, const std::string& options = "") const {
        return fmt::format(
            "curl -sS --noproxy '*' --path-as-is --cacert '{}' --connect-to {} {} 'https://content.localhost{}'",
            _service->CaFile().string(), _service->ConnectTo(), options, path);
    }

    // If the transfer itself fails, curl's message stands in the result as well, which the cut-off
    // test relies on.
    std::string Status(const std::string& path) const { return Shell(Curl(path, "-o /dev/null -w '%{http_code}'")); }

    // The signature covers the key followed by the query exactly as written, so the order of the
    // parameters counts.
    std::string Signed(const std::string& route, const std::string& query) const {
        return route + "?" + query + "&sign=" + Md5Sum(_options.SignKey + query);
    }

    Json Ask(const std::string& route, const std::string& query) const {
        return Json::parse(Shell(Curl(Signed(route, query))));
    }

    fs::path _folder;
    ServiceOptions _options;
    std::optional<ContentService> _service;
};

TEST_F(ContentServiceTest, LaunchLeadsToPagedCategories) {
    const Json launch = Ask(Routes::Launch, "appInfoIdentifier=33&zoneOfTime=Etc/GMT");
    EXPECT_EQ(launch["pigeon_hole"][0]["pigeonhole_title"], "New");
    EXPECT_EQ(launch["pigeon_hole"][1]["pigeonhole_title"], "For You");
    EXPECT_EQ(launch["param_config"]["RecommendNum"], 2);

    std::set<std::string> seen;
    for (const int offset : {0, 48, 96}) {
        const Json page = Ask(Routes::Library, fmt::format("categoryId=1&maxCount=48&startFrom={}", offset));
        // Two full pages and a third with at least one record: the category holds more than 96
        // pictures.
        EXPECT_TRUE(offset == 96 ? !page.empty() : page.size() == 48);
        for (const Json& record : page) {
            EXPECT_TRUE(seen.insert(record["paint_stamp"]).second);
        }
    }
    EXPECT_EQ(Ask(Routes::Library, "categoryId=1&maxCount=48&startFrom=2000000000"), Json::array());

    // The game inserts both of these lists into "New".
    for (const Json& list : {Ask(Routes::Recommend, "appInfoIdentifier=33"),
                             Ask(Routes::Library, "categoryId=2&maxCount=200&startFrom=0")}) {
        ASSERT_FALSE(list.empty());
        EXPECT_EQ(Ask(Routes::Level, "paint_stamp=" + list[0]["paint_stamp"].get<std::string>()), list[0]);
        for (const Json& record : list) {
            EXPECT_TRUE(seen.insert(record["paint_stamp"]).second);
        }
    }
}

TEST_F(ContentServiceTest, DailyPicturesKeepTheirDates) {
    const Json days = Ask(Routes::Daily, "maxCount=200&startFrom=0");
    ASSERT_EQ(days.size(), 121);
    // Midnight UTC on 1 March 2024, the fixture's day.
    EXPECT_EQ(days[0]["internet_calendar"], 1709251200);
    EXPECT_EQ(days[1]["paint_stamp"], "daily-2024-02-29");
    _service->Catalogue().SetToday(2024y / 3 / 3);
    // Two days later the same picture stands at offset 2 with its old date.
    EXPECT_EQ(Ask(Routes::Daily, "maxCount=1&startFrom=2")[0], days[0]);
}

TEST_F(ContentServiceTest, RefusesWhatIsWrong) {
    // 403 answers a signature that is absent, made without the key or followed by further
    // parameters; 400 a parameter that is absent, malformed or negative; 404 a name that leads to
    // nothing, such as the picture of the day after the fixture's.
    const std::pair<std::string, std::string> cases[] = {
        {Routes::Launch, "403"},
        {Signed(Routes::Launch, "a=1") + "&b=2", "403"},
        {std::string(Routes::Launch) + "?a=1&sign=" + Md5Sum("a=1"), "403"},
        {Signed(Routes::Library, "categoryId=1&maxCount=48"), "400"},
        {Signed(Routes::Library, "categoryId=1x&maxCount=48&startFrom=0"), "400"},
        {Signed(Routes::Daily, "maxCount=48&startFrom=-1"), "400"},
        {Signed(Routes::Level, "a=1"), "400"},
        {Signed(Routes::Library, "categoryId=99&maxCount=48&startFrom=0"), "404"},
        {Signed(Routes::Level, "paint_stamp=daily-2024-03-02"), "404"},
        {"/packages/daily-2023-02-29.zip", "404"},
        {"/packages/../../etc/passwd", "404"},
        {"/thumbnails/..%2f..%2fcache.webp", "404"},
    };
    for (const auto& [path, status] : cases) {
        EXPECT_EQ(Status(path), status) << path;
    }
}

TEST_F(ContentServiceTest, StandardToolsReadItsFiles) {
    Shell(Curl("/packages/tiny-coloured.zip", "-o p.zip"));
    EXPECT_THAT(Shell("unzip -P wrong -t p.zip"), testing::Not(HasSubstr("No errors")));
    // The password is the MD5 of the picture's uuid followed by the package key.
    Shell("unzip -P " + Md5Sum("tiny-colouredfedcba9876543210") + " p.zip");
    EXPECT_TRUE(Json::parse(ReadFile(_folder / "detail.json").value()).contains("regions"));
    for (const std::string layer : {"origin", "region", "colored"}) {
        EXPECT_THAT(Shell("dwebp tiny-coloured_" + layer), HasSubstr("2048 x 2048"));
    }
    // The PAM output ends with the pixel's red, green, blue and alpha bytes, here area number 5
    // and full opacity. The length 4 is spelled out because the literal begins with zero bytes.
    EXPECT_TRUE(Shell("dwebp -quiet -pam -crop 2000 2000 1 1 tiny-coloured_region -o -")
                    .ends_with(std::string("\0\0\5\xff", 4)));
    Shell(Curl("/thumbnails/tiny-plain.webp", "-o t.webp") + " && " + Curl("/banners/daily.webp", "-o b.webp"));
    EXPECT_THAT(Shell("dwebp t.webp"), HasSubstr("512 x 512"));
    EXPECT_THAT(Shell("dwebp b.webp"), HasSubstr("1200 x 480"));
    EXPECT_EQ(Json::parse(Shell(Curl("/resolve?name=content.localhost")))["Answer"][0]["data"], "127.0.0.1");
    EXPECT_EQ(Json::parse(Shell(Curl("/resolve?name=elsewhere.invalid")))["Status"], 3);
}

TEST_F(ContentServiceTest, ServesByteRanges) {
    _service->Script().Fail("/digits", Fault::Body("0123456789"));
    // Body, status and Content-Range for ten bytes at positions 0 to 9: an end past the last byte
    // is clipped, while a start at 10 finds nothing and gets 416.
    const std::pair<std::string, std::string> cases[] = {
        {"2-4", "234 206 bytes 2-4/10"}, {"7-", "789 206 bytes 7-9/10"}, {"-2", "89 206 bytes 8-9/10"},
        {"8-99", "89 206 bytes 8-9/10"}, {"10-", " 416 bytes */10"},
    };
    for (const auto& [range, expected] : cases) {
        EXPECT_EQ(Shell(Curl("/digits", "-w ' %{http_code} %header{content-range}' -r " + range)), expected);
    }
}

TEST_F(ContentServiceTest, SharedCacheFollowsTheDrawing) {
    const auto thumbnailOfDisc = [&](double radius) {
        _service.emplace(_options);
        _service->Catalogue().Add(
            {"disc", [=](Pictures::Drawing& d) { d.Fill(Pictures::Circle({50, 50}, radius), {}); }});
        return Shell(Curl("/thumbnails/disc.webp"));
    };
    thumbnailOfDisc(10);
    // Marks the one file kept so far; getting the mark back proves that a restarted service read
    // the folder instead of drawing again.
    WriteFile(fs::directory_iterator(_options.CacheFolder)->path(), "kept");
    EXPECT_EQ(thumbnailOfDisc(10), "kept");
    EXPECT_THAT(thumbnailOfDisc(20), testing::StartsWith("RIFF"));
    EXPECT_EQ(Ask(Routes::Library, "categoryId=1&maxCount=1&startFrom=0")[0]["paint_stamp"], "disc");
}

TEST_F(ContentServiceTest, ScriptedFaultsApplyInOrder) {
    const std::string path = "/resolve?name=a";
    Script& script = _service->Script();
    script.Fail("name=a", Fault::Status(503), 1);
    script.Fail("name=a", Fault::CutOff(), 1);
    script.Fail("name=a", Fault::Stall());
    EXPECT_EQ(Status(path), "503");
    EXPECT_THAT(Status(path), HasSubstr("curl: (18)"));

    const auto stalledRequest = [&] {
        // The command is built before the thread starts, as the test may destroy the service while
        // the request hangs. Without std::launch::async the call could be deferred, and the loop
        // below would never end.
        auto answer = std::async(std::launch::async, [&, command = Curl(path, "-f")] { return Shell(command); });
        // An early answer also ends the wait, so that a fault that does not stall fails the test
        // instead of hanging it.
        while (script.StalledCount() == 0 && answer.wait_for(0s) != std::future_status::ready) {
            std::this_thread::yield();
        }
        return answer;
    };
    auto released = stalledRequest();
    EXPECT_EQ(Status("/resolve?name=b"), "200");
    script.Release();
    EXPECT_EQ(released.get(), R"({"Status":3})");
    EXPECT_EQ(script.Requests("name=a").size(), 3);

    script.Fail("", Fault::Stall());
    auto abandoned = stalledRequest();
    const fs::path caFile = _service->CaFile();
    // Destruction must end a stalled request rather than wait for it.
    _service.reset();
    EXPECT_THAT(abandoned.get(), HasSubstr("curl: ("));
    EXPECT_FALSE(fs::exists(caFile));
}

TEST_F(ContentServiceTest, SeveralRunAtOnceButNeverOnOnePort) {
    // The URLs are equal although both services run at once, so links do not depend on the port.
    EXPECT_EQ(ContentService(_options).BaseUrl(), _service->BaseUrl());
    _options.Port = _service->Port();
    EXPECT_THROW(ContentService{_options}, std::runtime_error);
}

TEST_F(ContentServiceTest, SeedDataIsWhatTheServiceAnswers) {
    WriteSeedData(_options, _folder / "seed");
    const auto seed = [&](const std::string& name) { return ReadFile(_folder / "seed" / name).value_or("missing"); };
    const Json launch = Ask(Routes::Launch, "a=1");
    EXPECT_EQ(Json::parse(seed("init_data")), launch);
    EXPECT_EQ(Json::parse(seed("daily_data")), Ask(Routes::Daily, "maxCount=50&startFrom=0"));
    const Json forYou = Ask(Routes::Library, "categoryId=2&maxCount=48&startFrom=0");
    // Category files are named by the stamp in the launch answer, images by the MD5 of their URL.
    EXPECT_EQ(Json::parse(seed(launch["pigeon_hole"][1]["pigeonhole_stamp"])), forYou);
    for (const Json& url : {forYou.back()["image512_link"], launch["kite_flying"][0]["desert_mirage"]}) {
        EXPECT_THAT(seed("images/" + Md5Sum(url) + ".webp"), testing::StartsWith("RIFF"));
    }
}

}  // namespace
}  // namespace Velloran::Content
