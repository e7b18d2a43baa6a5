/*
 * Loads small pictures through the game and checks the status, the error text, the loaded model
 * and the files left on disk. The fixture builds password-protected zip packages, hands them to
 * the scripted network as the answer to a download, and starts the load through PainterDriver.
 * Loads in one test share the GamingModel and the picture's folder, so what an earlier step left
 * there matters to the later ones. Counting the package requests tells a download from the use of
 * local files.
 */
#include "app/state/ConfigModel.h"
#include "catalogue/CatalogueTest.h"
#include "painting/GamingSystem.h"
#include "painting/ModelGaming.h"
#include "painting/load/PictureFiles.h"
#include "pictures/Specimens.h"
#include "pictures/packing/Formats.h"
#include "support/PainterDriver.h"

namespace Velloran {
namespace {

using namespace Pictures::Specimens;
using enum LevelLoadStatus;
using testing::ElementsAre;
using testing::StartsWith;

constexpr auto Packages = "/packages/";

class LoadTest : public CatalogueTest {
protected:
    void SetUp() override { Game.StartUntilReady(); }

    static GamingSystem& System() { return MainBus::Get<GamingSystem>(); }
    static GamingModel& Model() { return PainterDriver::Model(); }
    PictureFiles Files() const { return *PictureFiles::Of(*Player.Record(TinyColoured)); }
    LevelLoadStatus Load() { return Player.Load(Player.Record(TinyColoured)); }

    /// The files of a sound picture of one area, with some replaced; an empty text leaves a file out.
    static std::string Package(const std::map<std::string, std::string>& changes,
                               const std::string& password = ConfigModel::GetLevelPassword(TinyColoured),
                               Pictures::ZipCipher cipher = Pictures::ZipCipher::Traditional) {
        // One image serves as all three layers. Its 8 by 8 size agrees with the box from 0 to 7 in
        // detail.json, and its value 1 with the index of the single area there.
        const std::string layer = Pictures::EncodeLosslessWebp({8, 8, Pictures::Opaque | 1});
        std::map<std::string, std::string> files = changes;
        // insert keeps an entry that is already there, so a text from changes wins over the
        // default. An empty text has to hold its place until here, or the default would fill the
        // gap; the line below then drops it.
        files.insert({{"detail.json", R"({"indices": "1:ff0000:1", "regions": "r:1:0,0,7,7:9:4,4"})"},
                      {"tiny-coloured_origin", layer},
                      {"tiny-coloured_region", layer},
                      {"tiny-coloured_colored", layer}});
        std::erase_if(files, [](const auto& file) { return file.second.empty(); });
        // The map gives its files sorted by name, which puts detail.json first in the default
        // package. The byte positions altered in the tests count on that.
        return Pictures::ZipWithPassword({files.begin(), files.end()}, password, cipher);
    }

    PainterDriver Player{Game};
};

TEST_F(LoadTest, DownloadsOnceAndThenUsesTheLocalFiles) {
    ASSERT_EQ(Load(), Completed);
    EXPECT_EQ(Model().LevelAreas().size(), TinyAreas.size());
    EXPECT_TRUE(Model().TextureColored());
    ASSERT_EQ(Load(), Completed);
    EXPECT_EQ(CountRequests(Packages), 1);
    EXPECT_EQ(Game.CountEvents("first_start_load_img"), 1);

    std::filesystem::remove(Files().Colored);
    ASSERT_EQ(Load(), Completed);
    EXPECT_EQ(CountRequests(Packages), 2);

    ASSERT_EQ(Player.Load(Player.Record(TinyPlain)), Completed);
    EXPECT_FALSE(Model().TextureColored());
}

TEST_F(LoadTest, EachFaultyPackageGivesItsTextAndIsDownloadedAgain) {
    const std::string sound = Package({});
    std::string flipped = sound;
    // Byte 70 lies behind the 30-byte local header and the 11-byte name detail.json, so the damage
    // is in the packed content and not in the headers.
    flipped[70] ^= 0x55;
    // The central record of the first entry claims a strong encryption, which the library cannot read.
    std::string strong = sound;
    strong[strong.find("PK\x01\x02") + 8] |= 0x40;
    // With tiny-coloured_region left out, the third of the three flags turns False, while a
    // missing coloured file has a text of its own. JSON that does not parse and JSON that lacks
    // the fields are told apart as well.
    const std::vector<std::pair<std::string, std::string>> cases{
        {Package({}, "another password"), "unzip "},
        {sound.substr(0, sound.size() / 2), "unzip "},
        {flipped, "unzip "},
        {strong, "unzip detail.json is packed in a way that cannot be read"},
        {Package({{"tiny-coloured_origin", std::string(PictureFiles::SizeLimit + 1, 'x')}}), "unzip "},
        {Package({{"tiny-coloured_region", ""}}), "file not complete True True False"},
        {Package({{"tiny-coloured_colored", ""}}), "Color file not complete"},
        {Package({{"tiny-coloured_colored", "no image"}}), "LoadRGBAFromWebP is null"},
        {Package({{"tiny-coloured_origin", Pictures::EncodeLosslessWebp({5000, 1})}}), "LoadRGBAFromWebP is null"},
        {Package({{"detail.json", "{"}}), "序列化失敗 "},
        {Package({{"detail.json", "{}"}}), "Meta file not valid"},
    };
    for (const auto& [package, text] : cases) {
        Script().Fail(Packages, Fault::Body(package), 1);
        EXPECT_EQ(Load(), FileFailed) << text;
        EXPECT_THAT(Model().LoadError(), StartsWith(text));
        EXPECT_FALSE(Model().TextureStencil) << text;
    }
    // Two presses in a row must start one download. The 11 cases and this retry make the 12
    // requests expected below.
    System().OnRetryLoading();
    System().OnRetryLoading();
    ASSERT_TRUE(Game.RunUntil([] { return Model().LoadStatus() == Completed; }));
    EXPECT_EQ(CountRequests(Packages), cases.size() + 1);
}

TEST_F(LoadTest, ReadsAnAesPackageOnlyWhenItIsSound) {
    constexpr auto aes = Pictures::ZipCipher::Aes256;
    const std::string sound = Package({}, ConfigModel::GetLevelPassword(TinyColoured), aes);
    // Guards the test itself: without this field the package would not be AES and the checks below
    // would prove nothing about it.
    ASSERT_THAT(sound, testing::HasSubstr("\x01\x99\x07")) << "the extra field that marks AES";
    std::string flipped = sound;
    // Local header 30, name 11, extra field 11, salt 16 and password check 2 make 70 bytes, so
    // byte 80 is in the encrypted content. The password still matches, and the damage has to be
    // noticed after that check.
    flipped[80] ^= 0x55;
    for (const std::string& faulty : {Package({}, "another password", aes), flipped}) {
        Script().Fail(Packages, Fault::Body(faulty), 1);
        EXPECT_EQ(Load(), FileFailed);
        EXPECT_THAT(Model().LoadError(), StartsWith("unzip "));
    }
    Script().Fail(Packages, Fault::Body(sound), 1);
    ASSERT_EQ(Load(), Completed);
    EXPECT_EQ(Model().LevelAreas().size(), 1);
}

// Lets 0, 1, 2 and more file operations through before the rest fail, until a run completes. After
// each run a second load, on a working disk, must still end in a complete picture.
TEST_F(LoadTest, AnExtractionThatStopsAtAnyStepNeverPassesForAPicture) {
    using Operation = FaultyFileSystem::Operation;
    Game.AllowErrors(TinyColoured);
    int steps = 0;
    for (LevelLoadStatus status = Loading; status != Completed; ++steps) {
        // What an earlier version of the picture left must not be mixed in.
        std::filesystem::remove_all(Files().Folder);
        std::filesystem::create_directories(Files().Folder);
        // These are three of the picture's four files. The missing one makes the load download,
        // and the text "old" would break a load that took one of them for current.
        for (const Path& file : {Files().Meta, Files().Stencil, Files().Colored}) {
            WriteFile(file, "old");
        }
        // As after a kill, nothing more happens in the folder from that step on.
        Game.Files.FailWhen(
            [left = steps, folder = Files().Folder.string()](Operation operation, const Path& path) mutable {
                // The countdown comes last in the condition, so reads and paths outside the folder
                // do not use it up. With left at 2, two operations pass and the third and later
                // ones fail.
                return operation != Operation::Read && path.string().starts_with(folder) && left-- <= 0;
            });
        Script().Fail(Packages, Fault::Body(Package({})), 1);
        status = Load();
        Game.Files.FailWhen(nullptr);
        ASSERT_EQ(Load(), Completed) << "after " << steps << " steps: " << Model().LoadError();
    }
    // The completing run is counted too, so 9 or more means that at least 8 different breaking
    // points were tried.
    EXPECT_GT(steps, 8);
}

TEST_F(LoadTest, ReportsAFailedDownload) {
    AllowNetworkErrors();
    Script().Fail(Packages, Fault::Status(404));
    EXPECT_EQ(Load(), DownloadFailed);
    EXPECT_THAT(Model().LoadError(), StartsWith("download failed unknown_"));
}

TEST_F(LoadTest, WritesNothingButThePicturesOwnFiles) {
    Script().Fail(Packages, Fault::Body(Package({{"../escaped", "x"}, {"extra", "x"}})));
    ASSERT_EQ(Load(), Completed);
    EXPECT_FALSE(std::filesystem::exists(InCache("escaped")));
    EXPECT_EQ(FileSystem::Instance().List(Files().Folder)->size(), 4);

    const LevelDataPtr hostile = Player.Record(TinyColoured);
    hostile->LevelUuid = "../UserData";
    EXPECT_EQ(Player.Load(hostile), FileFailed);
}

TEST_F(LoadTest, DropsSavedFillsThatRepeatOrNameNoArea) {
    const LevelDataPtr level = Player.Record(TinyPlain);
    // 99 and -1 name no area and the second 5 is a repeat, which leaves 5, 1, 3 in their old
    // order. Areas 1 and 5 complete the first group.
    level->LevelSave.LevelPlaybackIndex = {5, 99, 1, 5, -1, 3};
    ASSERT_EQ(Player.Load(level), Completed);
    EXPECT_THAT(level->LevelSave.LevelPlaybackIndex, ElementsAre(5, 1, 3));
    EXPECT_TRUE(Model().LevelGroups()[0].IsComplete());
    EXPECT_EQ(Model().LevelGroups()[2].FillCount(), 1);
}

TEST_F(LoadTest, AnAbortedLoadLeavesTheNextOneAlone) {
    // Brings the coloured picture's files to the disk, so the loads aborted below need no
    // download.
    ASSERT_EQ(Load(), Completed);
    // At every stage of the first load.
    for (int frames = 0; frames < 4; ++frames) {
        System().LoadLevelAlways(Player.Record(TinyColoured));
        Game.Step(frames);
        System().AbortLoad();
        System().LoadLevelAlways(Player.Record(TinyPlain));
        while (Model().LoadStatus() == Loading) {
            // The flag now belongs to the second load, and the aborted one must not clear it while
            // it winds down.
            ASSERT_TRUE(ModelGaming::Instance().LoadLeveling);
            Game.Step();
        }
        Game.Step(5);
        EXPECT_EQ(Model().LoadStatus(), Completed);
        EXPECT_EQ(Model().LevelUuid(), TinyPlain);
        EXPECT_FALSE(Model().TextureColored());
    }
}

}  // namespace
}  // namespace Velloran
