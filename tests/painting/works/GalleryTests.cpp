/*
 * Checks how begun and finished pictures are listed in memory and how they reach Gallery.save. The
 * model tests need no game, while the store tests run one, make chosen file operations fail and
 * then decode the file itself, so that they see what would survive a restart. Saving returns a
 * task, and tests either await it or leave it pending on purpose to see what pausing, quitting or
 * another save does with it.
 */
#include "painting/works/GallerySystem.h"
#include "painting/works/WorksFile.h"
#include "support/GameTest.h"

namespace Velloran {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Operation = FaultyFileSystem::Operation;

LevelDataPtr Work(const std::string& uuid, int rate, std::vector<int> fills = {1}) {
    return std::make_shared<LevelData>(
        LevelData{.LevelUuid = uuid, .LevelSave = {.LevelRate = rate, .LevelPlaybackIndex = std::move(fills)}});
}

TEST(GalleryModel, FilesPicturesByTheirProgress) {
    GalleryModel model;
    const LevelDataPtr first = Work("first", 40);
    for (const LevelDataPtr& level : {first, first, Work("second", 99), first}) {
        model.UpdateLevel(level);
    }
    // A new picture goes to the front and updating a listed one leaves it in place, so first,
    // first, second, first gives second before first.
    EXPECT_THAT(model.LevelInProgress(), ElementsAre("second", "first"));
    EXPECT_EQ(model.GetGalleryInProgressByIndex(1), first);
    EXPECT_EQ(model.GetGalleryInProgressByIndex(2), nullptr);
    EXPECT_EQ(model.GetGalleryInProgressByIndex(-1), nullptr);

    first->LevelSave.LevelRate = 100;
    model.UpdateLevel(first);
    // Reaching 100 moves the picture from one list to the other. Falling back to 1 moves it back
    // as a newcomer, ahead of second.
    EXPECT_THAT(model.LevelInProgress(), ElementsAre("second"));
    EXPECT_THAT(model.ListCompleted(), ElementsAre("first"));

    first->LevelSave.LevelRate = 1;
    model.UpdateLevel(first);
    EXPECT_THAT(model.LevelInProgress(), ElementsAre("first", "second"));
    EXPECT_THAT(model.ListCompleted(), IsEmpty());

    // Adding a picture that is already known keeps the known object with its progress. The bare
    // one passed here, with rate 0 and no fills, is ignored.
    model.PreAddLevel(Work("first", 0, {}));
    EXPECT_EQ(model.GetLevelData("first"), first);
    // Empty save data means the picture is no longer begun, so it leaves the list and can't be
    // looked up any more.
    first->LevelSave = {};
    model.UpdateLevel(first);
    EXPECT_THAT(model.LevelInProgress(), ElementsAre("second"));
    EXPECT_EQ(model.GetLevelData("first"), nullptr);
}

TEST(GalleryModel, DropsListEntriesWithoutAPictureAndRepeatedOnes) {
    GalleryModel model;
    // Here "gone" has no picture, "a" is listed twice, and "b" stands in both lists but stays only
    // among the completed, which fits its rate of 100.
    model.InitGalleryData({{"gone", "a", "a", "b"}, {"b"}, {{"a", Work("a", 5)}, {"b", Work("b", 100)}}});
    EXPECT_THAT(model.LevelInProgress(), ElementsAre("a"));
    EXPECT_THAT(model.ListCompleted(), ElementsAre("b"));
}

class WorksStore : public GameTest {
protected:
    static GallerySystem& Gallery() { return MainBus::Get<GallerySystem>(); }
    Path File(const std::string& suffix = {}) const {
        return Game.DataFolder() / "UserData" / ("Gallery.save" + suffix);
    }

    std::vector<std::string> InProgressOnDisk() const {
        const auto works = WorksFile::Decode(AsBytes(ReadFile(File())));
        // The decoding error is returned as the only entry, so a failed comparison prints the
        // reason.
        return works ? works->LevelInProgress : std::vector{works.Error()};
    }
};

TEST_F(WorksStore, SavesAskedForDuringAWriteShareOneMore) {
    int told = 0;
    Gallery().SetGalleryDataChangedListener([&told] { ++told; });
    int writes = 0;
    // The hook is used here only to count: it returns false, which lets the operation go ahead.
    Game.Files.FailWhen([&writes](Operation operation, const Path& path) {
        writes += operation == Operation::Write && path.string().find("Gallery") != std::string::npos;
        return false;
    });
    Gallery().CheckAndSaveLevel(Work("a", 1));
    // The first write is already under way with "a". This save has to wait for the next write, and
    // "c" joins it, so awaiting this task also brings "c" to the disk.
    const Task<bool> second = Gallery().CheckAndSaveLevel(Work("b", 1));
    Gallery().CheckAndSaveLevel(Work("c", 1));

    EXPECT_TRUE(Game.Await(second));
    EXPECT_THAT(InProgressOnDisk(), ElementsAre("c", "b", "a"));
    // Quitting first makes sure that a late third write would be counted too.
    Game.Quit();
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(told, 3);
}

TEST_F(WorksStore, QuittingFinishesEvenTheSaveThatStillWaits) {
    Gallery().CheckAndSaveLevel(Work("a", 1));
    Gallery().CheckAndSaveLevel(Work("done", 100, {4, 2}));
    Game.StartUntilReady();
    EXPECT_EQ(Gallery().GetGalleryInProgressCount(), 1);
    // Must stop the test on failure, because the next line dereferences the entry at index 0 and a
    // missing one is null.
    ASSERT_EQ(Gallery().GetGalleryCompletedCount(), 1);
    EXPECT_THAT(Gallery().GetGalleryCompletedByIndex(0)->LevelSave.LevelPlaybackIndex, ElementsAre(4, 2));
}

TEST_F(WorksStore, AFailedSaveIsRepeatedOnPausingAndOnQuitting) {
    Game.AllowErrors("UserData");
    const auto failToSave = [this](const std::string& uuid) {
        // Failing the operations on this one name is enough to fail the save, since the data goes
        // through that file before it becomes Gallery.save.
        Game.Files.FailWhen([](Operation, const Path& path) { return path.filename() == ".Gallery.save.new"; });
        EXPECT_FALSE(Game.Await(Gallery().CheckAndSaveLevel(Work(uuid, 1))));
        // The fault is lifted before pausing or quitting, so the repeated save can succeed without
        // any new change to the pictures.
        Game.Files.FailWhen(nullptr);
    };

    failToSave("a");
    Game.Pause();
    Game.Step(2);
    EXPECT_THAT(InProgressOnDisk(), ElementsAre("a"));
    Game.Resume();

    failToSave("b");
    Game.Quit();
    EXPECT_THAT(InProgressOnDisk(), ElementsAre("b", "a"));
}

TEST_F(WorksStore, ASaveBeforeTheFileWasReadDoesNotWipeIt) {
    Game.Await(Gallery().CheckAndSaveLevel(Work("old", 1)));
    Game.Restart();
    // Asked for straight after the restart, without waiting for the store to be ready. The save
    // must first take in what is on the disk, or "old" would be lost.
    Game.Await(Gallery().CheckAndSaveLevel(Work("new", 1)));
    EXPECT_THAT(InProgressOnDisk(), ElementsAre("new", "old"));
}

TEST_F(WorksStore, FailingAnyFileOperationLeavesTheOldOrTheNewStore) {
    Game.AllowErrors("UserData");
    Game.Await(Gallery().CheckAndSaveLevel(Work("first", 1)));
    // The recommendation list shares the folder; once it is written, the store is the only one that touches it.
    ASSERT_TRUE(Game.RunUntil([this] { return std::filesystem::exists(File().parent_path() / "recommend.list"); }));
    Game.Step();
    int failing = 0;
    for (;; ++failing) {
        const std::vector<std::string> before = InProgressOnDisk();
        // Lets as many matching operations pass as the round's number and fails the next one. The
        // counter is a copy that starts anew each round and goes below zero after the hit, so one
        // operation fails per round.
        Game.Files.FailWhen([left = failing](Operation, const Path& path) mutable {
            return path.string().find("UserData") != std::string::npos && left-- == 0;
        });
        const bool saved = Game.Await(Gallery().CheckAndSaveLevel(Work(std::to_string(failing), 1)));
        const std::vector<std::string>& now = MainBus::Get<GalleryModel>().LevelInProgress();
        // A save that succeeds has fewer operations than the round's number, so all of them have
        // been failed once and the loop can end.
        if (saved) {
            EXPECT_EQ(InProgressOnDisk(), now);
            break;
        }
        EXPECT_THAT(InProgressOnDisk(), testing::AnyOf(before, now));
    }
    // Guards against a filter that matches nothing, with which the very first save would succeed
    // and prove little.
    EXPECT_GE(failing, 4);
    EXPECT_EQ(Game.CountEvents("progress_save_error"), failing);
}

TEST_F(WorksStore, ADamagedFileIsKeptAsideEachTime) {
    Game.AllowErrors("works file");
    // The first content breaks off after two bytes and the second is empty. Both must be set
    // aside, the later one under a new suffix so that the earlier copy stays as it was.
    for (const auto& [content, suffix] : {std::pair("\x93\x91", ".damaged"), {"", ".damaged-2"}}) {
        Game.Await(Gallery().SaveGalleryData());
        WriteFile(File(), content);
        Game.StartUntilReady();
        EXPECT_TRUE(std::filesystem::exists(File(suffix)));
    }
    EXPECT_EQ(ReadFile(File(".damaged")), "\x93\x91");
    Game.Await(Gallery().SaveGalleryData());
    EXPECT_EQ(ReadFile(File()), "\x93\x90\x90\x80");
}

TEST_F(WorksStore, AnUnreadableFileIsNotOverwrittenWhileItCannotBeMoved) {
    Game.AllowErrors("Gallery.save");
    Game.Await(Gallery().CheckAndSaveLevel(Work("precious", 1)));
    const std::string precious = ReadFile(File());
    // Covers reading the file as well as moving it away. As the old content can be neither read
    // nor kept aside, saving has to refuse instead of replacing it.
    Game.Files.FailWhen(
        [](Operation, const Path& path) { return path.filename().string().starts_with("Gallery.save"); });
    Game.StartUntilReady();

    EXPECT_FALSE(Game.Await(Gallery().CheckAndSaveLevel(Work("new", 1))));
    EXPECT_EQ(ReadFile(File()), precious);

    Game.Files.FailWhen(nullptr);
    // With the fault gone, the save first moves the unread file aside and then writes what was
    // held in memory, which is only "new".
    EXPECT_TRUE(Game.Await(Gallery().SaveGalleryData()));
    EXPECT_EQ(ReadFile(File(".damaged")), precious);
    EXPECT_THAT(InProgressOnDisk(), ElementsAre("new"));
}

}  // namespace

}  // namespace Velloran
