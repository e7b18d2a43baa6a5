// The libFuzzer targets, one for each kind of data that enters the game from outside. TINTWORKS_FUZZ_TARGET chooses
// one; its seeds are written to the corpus folder, the last argument. See ./run fuzz.

#include <cstdlib>
#include <map>

#include "app/links/ModelDeepLink.h"
#include "catalogue/api/ApiRecords.h"
#include "engine/core/Digest.h"
#include "engine/core/Resources.h"
#include "engine/gfx/ImageCodec.h"
#include "engine/storage/Preferences.h"
#include "painting/load/LevelLayout.h"
#include "painting/load/PictureFiles.h"
#include "painting/works/WorksFile.h"
#include "pictures/packing/Packer.h"
#include "platform/Product.h"
#include "support/GameHarness.h"

namespace Velloran {
namespace {

constexpr const char* SmallMeta = R"({"size":"8,8","axis":"0","indices":"1:e03030:1,3;2:30b050:2",)"
                                  R"("regions":"0:1:0,0,3,7:12.5:1,4;0:2:4,0,7,3:9:6,6;0:3:4,7,7,4:9:+6.5,2"})";

struct Target {
    std::vector<std::string> (*Seeds)();
    void (*Run)(ByteView input);
};

void Require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

/// Bad input is expected to be logged, without end.
void SilenceLog() {
    Log::SetHandler([](LogLevel, std::string_view message) { Require(!message.starts_with("Unhandled exception")); });
}

/// Runs for as long as the process does.
template <class Harness>
Harness& Running() {
    static Harness harness;
    if (!harness.IsRunning()) {
        harness.Start();
        SilenceLog();
        std::atexit([] { harness.Quit(); });
    }
    return harness;
}

std::vector<std::string> WorksSeeds() {
    const LevelSaveData save{.LevelRate = 50,
                             .LevelPlaybackIndex = {1, 300, 70000},
                             .LevelAreasSource = {{{.Index = 1, .FontSize = 2.5f}}},
                             .LevelGroupsSource = {{{.Index = 1, .Color = "#102030", .Indices = {1}}}}};
    const auto level =
        std::make_shared<LevelData>(LevelData{.LevelUuid = "a", .LevelOnlineDate = 1 << 30, .LevelSave = save});
    return {std::string(AsText(WorksFile::Encode({{"a"}, {"b"}, {{"a", level}}})))};
}

/// Whatever can be read must survive being saved and read again.
void FuzzWorks(ByteView input) {
    if (const Result<UserPlayedData> works = WorksFile::Decode(input)) {
        const Bytes saved = WorksFile::Encode(*works);
        const Result<UserPlayedData> again = WorksFile::Decode(saved);
        Require(again && WorksFile::Encode(*again) == saved);
    }
}

std::vector<std::string> PreferenceSeeds() {
    return {
        R"({"IsFirstRun": 1, "Sum": 0.25, "FirstRunTime": "2026-03-10T10:00:00", "Count": "-5", "Text": "\u4e2d"})"};
}

/// Whatever the file held, the game starts, and keeps what it stores next.
void FuzzPreferences(ByteView input) {
    const TemporaryFolder folder;
    const auto start = [&folder]() -> Preferences& {
        Registry::Shutdown();
        SilenceLog();
        Registry::Provide<Clock>(std::make_shared<ManualClock>());
        Registry::Provide<FileSystem>(std::make_shared<FaultyFileSystem>());
        DescribeApplication(folder.Location(), {});
        return Preferences::Instance();
    };
    WriteFile(folder.Location() / Preferences::FileName, AsText(input));
    start().SetInt("Kept", 7);
    Require(start().GetInt("Kept") == 7);
    Registry::Shutdown();
}

std::vector<std::string> MetaSeeds() {
    return {SmallMeta};
}

/// A picture that is accepted can be painted to the end.
void FuzzMeta(ByteView input) {
    if (const auto layout = ParseMeta(input)) {
        for (const auto& [index, area] : (*layout)->Areas) {
            Require((*layout)->Fill(index));
        }
        for (const LevelGroupData& group : (*layout)->Groups) {
            Require(group.FillCount() == std::ssize(group.Regions));
        }
    }
}

std::vector<std::string> PackageSeeds() {
    const Pictures::Image layer(8, 8, Pictures::Opaque + 1);
    const Bitmap bitmap(8, 8, Color32{200, 100, 0, 255});
    return {Pictures::MakePackage({SmallMeta, layer, layer, layer}, "uuid", "key"), Pictures::MakeThumbnail({}),
            std::string(AsText(*ImageCodec::EncodePng(bitmap))),
            std::string(AsText(*ImageCodec::EncodeJpeg(bitmap, 50)))};
}

/// The archive's checksums keep mutations from reaching the layers inside, so the input is also tried as a layer.
void FuzzPackage(ByteView input) {
    constexpr int LargestSide = 512;
    (void)ImageCodec::Decode(input, PixelFormat::RGBA32, LargestSide);

    auto& engine = Running<EngineHarness>();
    const PictureFiles files = *PictureFiles::Of({.LevelUuid = "uuid", .LevelColor = LevelColorType::Color});
    (void)engine.Await(ExtractPackage({input.begin(), input.end()}, Md5Hex("uuidkey"), files));
    const std::vector<Path> needed = files.Needed();
    const auto unpacked = engine.Files.List(files.Folder);
    for (const FileInfo& file : *unpacked) {
        Require(std::ranges::count(needed, file.Path) == 1);
    }
}

std::vector<std::string> AnswerSeeds() {
    const Bytes page = ApiRecords::WriteLevelPage({{.paint_stamp = "uuid", .internet_calendar = 1 << 30}});
    return {*Resources::ReadText("init_data/init_data"), std::string(AsText(page)),
            R"({"paint_stamp": "uuid", "canvas_size": "normal", "edge_stamp": 1, "image512_link": null})"};
}

/// No record that is accepted can name a place outside the cache folder.
void FuzzAnswers(ByteView input) {
    SilenceLog();
    const auto check = [](const std::string& uuid) {
        Require(!uuid.empty() && uuid != ".." && Path(uuid.c_str()).filename() == uuid);
    };
    if (const auto launch = ApiRecords::ReadLaunch(input)) {
        for (const LaunchCategoryStruct& category : launch->pigeon_hole) {
            check(category.pigeonhole_stamp);
        }
    }
    if (const auto page = ApiRecords::ReadLevelPage(input)) {
        for (const LibraryLevelStruct& record : page->Records) {
            check(record.paint_stamp);
        }
        Require(static_cast<bool>(ApiRecords::ReadLevelPage(ApiRecords::WriteLevelPage(page->Records))));
    }
    if (const auto record = ApiRecords::ReadLevel(input)) {
        check(record->paint_stamp);
    }
}

std::vector<std::string> LinkSeeds() {
    return {"com.tintworks://open?type=page&id=daily", "com.tintworks://open?type=category&id=abc#top",
            "com.tintworks://open?id=unknown&type=level", "com.tintworks://open?type=web&id=https://localhost/a?b=c"};
}

/// Follows the link in the running game.
void FuzzLinks(ByteView input) {
    auto& game = Running<GameHarness>();
    ModelDeepLink& links = ModelDeepLink::Instance();
    links.ReceivedUrl(std::string(AsText(input)));
    game.Await(links.GoDeepLink(links.GetAction(), links.GetDetail(), true));
    game.Step();
    game.Events.clear();
    game.Shell.OpenedUrls.clear();
}

const Target* chosen = nullptr;

}  // namespace
}  // namespace Velloran

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    using namespace Velloran;
    static const std::map<std::string, Target> targets = {
        {"works", {WorksSeeds, FuzzWorks}},      {"preferences", {PreferenceSeeds, FuzzPreferences}},
        {"meta", {MetaSeeds, FuzzMeta}},         {"package", {PackageSeeds, FuzzPackage}},
        {"answers", {AnswerSeeds, FuzzAnswers}}, {"links", {LinkSeeds, FuzzLinks}}};
    const char* name = std::getenv("TINTWORKS_FUZZ_TARGET");
    const auto found = targets.find(name ? name : "");
    if (found == targets.end()) {
        fmt::print(stderr, "The targets are works, preferences, meta, package, answers and links.\n");
        std::exit(EXIT_FAILURE);
    }
    chosen = &found->second;
    if (const Path corpus = (*argv)[*argc - 1]; std::filesystem::is_directory(corpus)) {
        for (const std::string& seed : chosen->Seeds()) {
            WriteFile(corpus / Md5Hex(seed), seed);
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Velloran::chosen->Run({data, size});
    return 0;
}
