/*
 * Fills the cache with entries of chosen size and age, lets the next day's launch clean it, and
 * compares what was deleted and in which order. Cleaning starts above a limit taken from the
 * device's storage and removes the least recently used entries until four fifths of it are left.
 * Because it happens during a launch, entries have to be in place before the restart.
 */
#include "catalogue/CatalogueTest.h"
#include "catalogue/cache/CacheCleanerHelper.h"

namespace Velloran {
namespace {

using namespace std::chrono_literals;

class CacheCleanerTest : public CatalogueTest {
protected:
    /// Limits of 100 MB for thumbnails and 400 MB for pictures.
    void SetUp() override {
        Game.Plugin.StorageBytes = std::int64_t(16) << 30;
        Game.StartUntilReady();
    }

    /// Makes a file, or a picture's folder with one, that takes no real space.
    void Put(const std::string& name, int megabytes, int daysAgo) {
        const Path entry = InCache(name);
        const Path file = name.ends_with('/') ? entry / "layer" : entry;
        WriteFile(file, "");
        resize_file(file, std::uintmax_t(megabytes) << 20);
        // Comes last and on the entry itself, since writing the file would renew the times. A
        // negative age lies in the future, so -1 is the moment of the next day's launch.
        ASSERT_TRUE(Game.Files.Touch(entry, Game.Clock.UtcNow() - daysAgo * 24h));
    }

    /// Runs the next day's first launch, and gives what it deleted that begins with `prefix`, in order.
    Texts DeletedNextDay(const std::string& prefix) {
        auto deleted = std::make_shared<Texts>();
        // Serves as a recorder: it returns false for each operation, so nothing fails. The list is
        // shared because the hook holds its own copy of the pointer.
        Game.Files.FailWhen([deleted, prefix](FaultyFileSystem::Operation operation, const Path& path) {
            if (operation == FaultyFileSystem::Operation::Remove && path.filename().string().starts_with(prefix)) {
                deleted->push_back(path.filename());
            }
            return false;
        });
        RestartLater(24h);
        Game.Advance(0.2);
        Game.Files.FailWhen(nullptr);
        return *deleted;
    }
};

TEST_F(CacheCleanerTest, TheLimitsGoByTheDevicesStorage) {
    for (const auto [gigabytes, limit] : {std::pair{31, 400}, {32, 500}, {100, 600}, {2000, 800}}) {
        Game.Plugin.StorageBytes = std::int64_t(gigabytes) << 30;
        EXPECT_EQ(CacheCleanerManager().GetConfig().value().LevelLimit, limit);
    }
}

TEST_F(CacheCleanerTest, TheOldestThumbnailsGoButNeverAnswersOrWorks) {
    const LevelDataPtr work = AddWork("mine");
    // The oldest entry, and its name begins with the prefix too, so it would head the list if
    // works were not spared.
    Put(CacheSystem::GetThumbFileName(work->LevelUuid, work->LevelThumbUrl), 20, 90);
    Put("A1", 20, 90);
    Put("Thumbs", 10, 90);
    Put("T1", 20, 3);
    Put("T2", 20, 9);
    Put("T3", 20, 1);
    Put("T4", 20, 5);
    // 130 MB are 50 more than four fifths of the limit.
    EXPECT_EQ(DeletedNextDay("T"), (Texts{"T2", "T4", "T1"}));
    EXPECT_TRUE(exists(InCache("A1")));
}

TEST_F(CacheCleanerTest, PicturesGoBeforeWorksInProgressAndThoseBeforeCompletedOnes) {
    AddWork("pic-begun");
    AddWork("pic-done", 100);
    AddWork("pic-done-lately", 100);
    // Opened, but not painted yet.
    GallerySystem& works = MainBus::Get<GallerySystem>();
    works.PreAddLevel(std::make_shared<LevelData>(LevelData{.LevelUuid = "pic-opened"}));
    ASSERT_TRUE(Game.Await(works.SaveGalleryData()));
    Put("pic-opened/", 100, 60);
    Put("pic-done/", 100, 90);
    Put("pic-done-lately/", 100, 80);
    Put("pic-begun/", 100, 70);
    Put("pic-seen/", 100, 2);
    Put("pic-seen-earlier/", 100, 3);
    Put("pic-on-the-day/", 200, -1);
    // Of 800 MB, five deletions leave 300, the first total below 320. Being listed without any
    // painting does not protect "pic-opened", and the picture used on the day stays although it is
    // no work.
    EXPECT_EQ(DeletedNextDay("pic"), (Texts{"pic-opened", "pic-seen-earlier", "pic-seen", "pic-begun", "pic-done"}));
}

TEST_F(CacheCleanerTest, MeasuringDoesNotCountAsUse) {
    Put("pic/", 1, 30);
    const UtcTime used = Game.Files.Stat(InCache("pic"))->Accessed;
    EXPECT_EQ(DeletedNextDay("pic"), Texts{});
    EXPECT_EQ(CacheCleanerHelper::Instance().GetLevelUsage(), 1);
    // If a scan renewed this time, the order of deletion would follow the scans and not the
    // player.
    EXPECT_EQ(Game.Files.Stat(InCache("pic"))->Accessed, used);
}

TEST_F(CacheCleanerTest, NoLinkLeadsItOutOfTheCache) {
    Put("../outside/", 50, 9);
    Put("pic/", 20, 0);
    const std::string thumbnail = CacheSystem::GetThumbFileName("cat", "url");
    Put(thumbnail, 6, 0);
    create_directory_symlink(InCache("../outside"), InCache("link"));
    create_directory_symlink(InCache("../outside"), InCache("pic/link"));
    ASSERT_TRUE(Cache().IsThumbExist("cat", "url"));

    CacheCleanerHelper& cleaner = CacheCleanerHelper::Instance();
    cleaner.DebugSetLow();
    Game.Await(cleaner.DebugScan({}));
    // Following either link would add the 50 MB outside.
    EXPECT_EQ(cleaner.GetLevelUsage(), 20);
    Game.Await(cleaner.DebugClean({}));
    EXPECT_EQ(cleaner.GetLevelUsage(), 0);
    EXPECT_TRUE(exists(InCache("../outside/layer")));
    // The cache must also forget the deleted thumbnail, which it knew of before.
    EXPECT_FALSE(Cache().IsThumbExist("cat", "url"));
}

}  // namespace
}  // namespace Velloran
