/*
 * Plays whole pictures in the running game and checks pixels, saved progress, the strip of group
 * buttons, hints, rewards, and the teardown and rebuild of the page. A test opens a picture
 * through PainterDriver, paints by touches, moves game time forward, and compares the page with
 * what the gallery has stored. Time matters throughout, as saves, animations and the change of
 * group come some time after a fill. The plain tiny picture has six areas in three groups: 1 and
 * 5, 2 and 6, 3 and 4.
 */
#include "app/state/AppModel.h"
#include "app/state/GameSettings.h"
#include "app/ui/UIEvents.h"
#include "catalogue/thumbnails/ThumbnailItem.h"
#include "engine/core/Redraw.h"
#include "engine/gfx/GraphicsDevice.h"
#include "painting/GamingSystem.h"
#include "painting/ModelGaming.h"
#include "painting/PaintingTest.h"
#include "painting/hints/PlayerModel.h"
#include "painting/load/PictureFiles.h"

namespace Velloran {
namespace {

using testing::ElementsAre;
using testing::Not;

constexpr int Paper = 0xffffff;
/// Stored images have 16 bits a pixel, and artwork is shaded around its paint.
constexpr int StoredTolerance = 8;
constexpr int ShadedTolerance = 60;

Color32 PixelOf(const RenderTexture& texture, Vec2 normalized) {
    // The product is cut to whole pixels, so both coordinates must stay below 1: at 1 the index
    // would equal the width or height and lie outside the texture.
    const Vec2i pixel = normalized * Vec2(texture.Width(), texture.Height());
    return GraphicsDevice::Instance().ReadPixels(texture, PixelRect{pixel.x, pixel.y, 1, 1}).GetPixel(0, 0);
}

TEST_F(PaintingTest, APaintedPictureEndsInAResultWithItsColours) {
    for (const auto& [uuid, tolerance] : {std::pair{TinyPlain, StoredTolerance}, {TinyColoured, ShadedTolerance}}) {
        // Starts the count afresh, so that one img_finish is expected for each picture.
        Game.Events.clear();
        Player.Open(uuid);
        EXPECT_EQ(Player.PaintToTheEnd(), 6);
        Game.PressBack();
        ASSERT_TRUE(Game.RunUntil([this] { return Game.Find("Result") && !Player.Page(); }));

        for (const TinyArea& area : TinyAreas) {
            EXPECT_THAT(PixelOf(*Model().TextureResult(), Inside(area)), IsRgb(area.Paint.Rgb, tolerance))
                << uuid << " " << area.Index;
        }
        if (uuid == TinyPlain) {
            // The outline is upright over the fills: the top of the disc is inked.
            EXPECT_THAT(PixelOf(*Model().TextureResult(), {0.78f, 0.92f}), IsRgb(Pictures::InkColour.Rgb, 24));
        }
        EXPECT_TRUE(Saved(uuid).IsCompleted());
        // The order goes group by group, as the strip moves on by itself when a group is complete.
        EXPECT_THAT(Saved(uuid).LevelPlaybackIndex, ElementsAre(1, 5, 2, 6, 3, 4));
        EXPECT_EQ(Game.CountEvents("img_finish"), 1);
        Game.PressBack();
        ASSERT_TRUE(Game.RunUntil([this] { return !Game.Find("Result"); }));
    }
}

TEST_F(PaintingTest, ShowsHighlightSplashAndFill) {
    Player.Open(TinyPlain);
    const Vec2 near = Player.OnScreen({0.9f, 0.1f});
    const Vec2 far = Player.OnScreen({0.7f, 0.55f});
    EXPECT_THAT(Game.PixelAt(far), Not(IsRgb(Paper, 20)));
    EXPECT_THAT(Game.PixelAt(Player.OnScreen({0.1f, 0.5f})), IsRgb(Paper));

    Game.Tap(near);
    // The paint spreads from the touch. After 0.3 seconds it covers the touched point but not the
    // far one in the same area, and 0.75 seconds later it has arrived there too.
    Game.Advance(0.3);
    EXPECT_THAT(Game.PixelAt(near), IsRgb(TinyRed.Rgb));
    EXPECT_THAT(Game.PixelAt(far), Not(IsRgb(TinyRed.Rgb, 20)));
    Game.Advance(0.75);
    EXPECT_THAT(Game.PixelAt(far), IsRgb(TinyRed.Rgb));

    Player.SelectGroup(3);
    EXPECT_THAT(Game.PixelAt(Player.OnScreen({0.05f, 0.95f})), IsRgb(Paper));
    EXPECT_THAT(Game.PixelAt(far), IsRgb(TinyRed.Rgb));

    // The thumbnail is upright, and has the fill but no highlight.
    const RenderTexturePtr thumbnail = Game.Await(Model().CurrentLevelData->Thumbnail().GetTexture2D());
    EXPECT_THAT(PixelOf(*thumbnail, {0.7f, 0.55f}), IsRgb(TinyRed.Rgb, 12));
    EXPECT_THAT(PixelOf(*thumbnail, Inside(TinyAreas[0])), IsRgb(Paper, 12));

    Game.Advance(2);
    // Clears the requests made so far, after two seconds for the animations to end. A request in
    // the five seconds that follow would mean that an idle page keeps drawing.
    TakeRedrawRequest();
    Game.Advance(5);
    EXPECT_FALSE(TakeRedrawRequest());
}

TEST_F(PaintingTest, FillsComeBackInOrderAfterLeavingPausingAndQuitting) {
    Player.Open(TinyPlain);
    Player.TapArea(5);
    Player.Leave();
    EXPECT_EQ(Model().LoadStatus(), LevelLoadStatus::Idle);

    // The driver opens a fresh copy of the record, as another list would.
    Player.Open(TinyPlain);
    EXPECT_THAT(Game.PixelAt(Player.OnScreen(5)), IsRgb(TinyRed.Rgb));
    Player.SelectGroup(3);
    Player.TapArea(4);
    Game.Pause();
    EXPECT_THAT(Saved(TinyPlain).LevelPlaybackIndex, ElementsAre(5, 4));
    Game.Resume();
    Player.SelectGroup(2);
    Player.TapArea(6);

    // Starts the game again without leaving the page, so the last fill must be stored on quitting.
    // Three fills of six areas give the rate 50.
    Game.StartUntilHome();
    EXPECT_EQ(Saved(TinyPlain).LevelRate, 50);
    Player.Open(TinyPlain);
    EXPECT_THAT(Player.History(), ElementsAre(5, 4, 6));
}

TEST_F(PaintingTest, SavesOnceAfterABurstAndEveryTenSecondsDuringOne) {
    Player.Open(Areas3000);
    const auto paintSteadily = [this](int count) {
        for (int area = 0; area < count; ++area) {
            // The number of fills so far serves as the index of the next area, which holds because
            // this group is painted from its first area on and nothing else is filled.
            Player.TapArea(Model().LevelGroups().back().Regions.at(Player.History().size())->Source.Index);
            Game.Advance(0.5);
        }
    };
    Player.SelectGroup(static_cast<int>(Model().LevelGroups().size()));
    paintSteadily(3);
    // The pauses of half a second are too short for the save after a burst. Half a second more
    // brings exactly one save, whose rate is 1 although three fills are far less than one percent.
    EXPECT_TRUE(Saved(Areas3000).IsNoProgress());
    Game.Advance(0.5);
    EXPECT_EQ(Game.CountLogged("GameProgressSave"), 1);
    EXPECT_EQ(Saved(Areas3000).LevelRate, 1);
    // Nineteen fills with the same short pauses take at least 9.5 seconds. More than the 3 stored
    // fills can therefore come only from the save made during a burst.
    paintSteadily(19);
    EXPECT_GT(Saved(Areas3000).LevelPlaybackIndex.size(), 3);
}

TEST_F(PaintingTest, AFailedSaveIsTriedAgainEveryTenSecondsAndOnQuitting) {
    Game.AllowErrors("Gallery.save");
    const auto fillOnAFullDisk = [this](int area, double seconds) {
        // Fails operations on the gallery's files while the fill is made and the given time
        // passes; the disk works again when the function returns.
        Game.Files.FailWhen([](auto, const Path& path) { return path.filename().string().starts_with("Gallery"); });
        Player.TapArea(area);
        Game.Advance(seconds);
        Game.Files.FailWhen(nullptr);
    };
    Player.Open(TinyPlain);
    fillOnAFullDisk(5, 15);
    // Within 15 seconds there is room for the first try and one repeat ten seconds later. The next
    // try needs no new fill, as the wait below shows.
    EXPECT_EQ(Game.CountEvents("progress_save_error"), 2);
    Game.Advance(10);
    EXPECT_TRUE(std::filesystem::exists(ConfigModel::UserDataPath() / GallerySystem::GalleryDataSaveName));

    // Two seconds are too few for a repeat, so area 1 can be stored only by the save on quitting.
    fillOnAFullDisk(1, 2);
    Game.StartUntilHome();
    EXPECT_THAT(Saved(TinyPlain).LevelPlaybackIndex, ElementsAre(5, 1));
}

TEST_F(PaintingTest, ASimplePictureShowsItsLargeNumbersAtOnce) {
    Player.Open(TinyPlain);
    Game.Step();
    EXPECT_EQ(Game.Get("Game/Numbers").Get<SingleMeshNumberRenderer>()->ShownCount(), 5);
    Game.Tap("Game/Hint");
    Player.WaitForView();
    EXPECT_LT(View().Scale(), 4);
}

TEST_F(PaintingTest, TheStripMovesOnOnlyWhenItShould) {
    Player.Open(TinyPlain);
    // Group 1 is selected at this point, so a touch on an area of group 3 fills nothing.
    Player.TapArea(3);
    EXPECT_THAT(Player.History(), testing::IsEmpty());
    Player.SelectGroup(3);
    Player.Paint(2);
    Game.Advance(0.5);
    EXPECT_EQ(Player.SelectedGroup(), 2);
    EXPECT_FALSE(Game.Find("Strip/Group3"));
    Player.Leave();

    Config().SetSettingAutoSwitchColor(false);
    Player.Open(TinyPlain);
    // 0 means that no group is selected. A tap then brings up the guide and fills nothing, the
    // first long touch selects the area's group, and the second one fills the area.
    EXPECT_EQ(Player.SelectedGroup(), 0);
    EXPECT_FALSE(Game.Find("Strip/Group3"));
    Player.TapArea(1);
    EXPECT_TRUE(Game.Find("Guide/Bottom"));
    LongTouch(Player.OnScreen(1));
    EXPECT_EQ(Player.SelectedGroup(), 1);
    EXPECT_EQ(Player.History().size(), 2);
    LongTouch(Player.OnScreen(1));
    Player.TapArea(5);
    Game.Advance(1);
    EXPECT_THAT(Player.History(), ElementsAre(3, 4, 1, 5));
    // Group 1 is complete, but with the automatic change switched off the selection stays on it.
    EXPECT_EQ(Player.SelectedGroup(), 1);
}

TEST_F(PaintingTest, AGroupWithoutAButtonCanStillBeSelected) {
    // Before the page is on screen, only the first buttons are made.
    MainBus::Get<GamingSystem>().OnClickLevelItem(Player.Record(Areas3000), ShowInPage::Library, "New", 0);
    ASSERT_TRUE(Game.RunUntil([this] { return Game.Find("Game/Strip/Group1"); }));
    const int last = static_cast<int>(Model().LevelGroups().size());
    ASSERT_FALSE(Game.Find(fmt::format("Game/Strip/Group{}", last)));
    GamingGroupListController& strip = *Game.Get("Game/Strip").Get<GamingGroupListController>();
    // Asked for before the page is ready and before this button exists: the choice has to be kept
    // until the strip can show it.
    strip.SetGroupFocus(last);
    Player.WaitUntilReady();
    EXPECT_EQ(Player.SelectedGroup(), last);
    Player.Paint(1);
    EXPECT_EQ(Player.History().size(), 1);
    Player.Leave();

    // A finished group's button is gone.
    Player.Open(TinyPlain);
    Player.SelectGroup(3);
    Player.Paint(2);
    Game.Advance(1);
    ASSERT_FALSE(Game.Find("Game/Strip/Group3"));
    Game.Get("Game/Strip").Get<GamingGroupListController>()->SetGroupFocus(3);
    Game.Advance(1);
    // The finished group stays selected without a button, and painting can still go on to the
    // other four areas.
    EXPECT_EQ(Player.SelectedGroup(), 3);
    EXPECT_EQ(Player.Paint(4), 4);
}

TEST_F(PaintingTest, AHintIsSpentOnlyWhenItMovesTheView) {
    Player.Open(TinyPlain);
    Player.SelectGroup(2);
    Player.TapArea(2);
    Game.Tap("Game/Hint");
    Player.WaitForView();
    // Area 6 is the one left in group 2, so the hint brings it to the middle of the view.
    EXPECT_LT(glm::distance(Player.OnScreen(6), Game.CenterOf(Game.Get("Game/Viewport"))), 0.5f);
    EXPECT_EQ(Game.Get("Game/Numbers").Get<SingleMeshNumberRenderer>()->ShownCount(), 5);
    // The view is already there, so this tap shows a guide instead. Of the 3 hints at the start,
    // one is spent and 2 remain.
    Game.Tap("Game/Hint");
    EXPECT_TRUE(Game.Find("Guide/Up"));
    EXPECT_EQ(MainBus::Get<PlayerModel>().ItemTipsCount(), 2);
    EXPECT_EQ(Game.CountEvents("count_newuser_hints"), 1);
}

TEST_F(PaintingTest, TheFirstPicturePointsAtItsFirstAreaOnce) {
    CacheMgr::Instance().Delete(PreferenceKey::GamingGuideOne);
    Player.Open(TinyPlain);
    Game.Advance(4);
    // The hand lies over area 1, so a tap on it must go through to the picture and fill that area.
    Game.Tap("Guide/Hand");
    EXPECT_THAT(Player.History(), ElementsAre(1));
    Player.SelectGroup(2);
    EXPECT_FALSE(Game.Find("Guide/Hand"));
    Player.Leave();
    Player.Open(TinyPlain);
    Game.Advance(4);
    EXPECT_FALSE(Game.Find("Guide/Hand"));
}

TEST_F(PaintingTest, TheChestIsAskedForOnceHoweverFastTheTaps) {
    Game.AllowErrors("UI/TreasureChest");
    // With the other two triggers at -1, the progress of 1 percent decides alone, and the first
    // fill reaches it.
    Config().TreasureTriggerLevelCount = Config().TreasureTriggerPaintArea = -1;
    Config().TreasureTriggerProgress = 1;
    int asked = 0;
    MainBus::Event<ComEventShowUI>().ConnectForever(
        [&asked](const ComEventShowUI& event) { asked += event.PageType == PageType::TreasureChest; });
    Player.Open(TinyPlain);
    EXPECT_TRUE(Game.Find("Game/GiftBox"));
    for (const int area : {1, 5}) {
        // Both taps are queued before the next frame, so the second is already waiting when the
        // first one sets off the chest. Both must fill, yet the chest may be asked for once.
        EventSystem::Instance().Queue(PointerInput{PointerInput::Phase::Down, 0, Player.OnScreen(area)});
        EventSystem::Instance().Queue(PointerInput{PointerInput::Phase::Up, 0, Player.OnScreen(area)});
    }
    Game.Advance(1);
    EXPECT_EQ(Player.History().size(), 2);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(Game.Find("Game/GiftBox"));
}

TEST_F(PaintingTest, ATeardownKeepsUnsavedFillsAndARewardShowsOnTheRebuiltPage) {
    Game.AllowErrors("UI/AnimationGetItem");
    ModelGaming& gaming = ModelGaming::Instance();
    Player.Open(TinyPlain);
    Player.TapArea(5);
    Game.Await(gaming.HideGamingAsync());
    EXPECT_FALSE(Player.Page());
    EXPECT_FALSE(Model().TextureStencil);

    gaming.CheckAndLowMemoryShowGaming();
    // The second call comes while the rebuild is still under way and must not start another one.
    gaming.CheckAndLowMemoryShowGaming();
    Player.WaitUntilReady();
    EXPECT_THAT(Player.History(), ElementsAre(5));
    MainBus::Get<PlayerModel>().AddNewItemTips(2, "2hint");
    // The 3 hints at the start and the 2 added ones, shown by the page built after the teardown.
    EXPECT_EQ(Game.Get("Game/Hint/Count").Get<Text>()->GetText(), "5");
}

TEST_F(PaintingTest, AFailedRebuildLeadsHomeWithNoFlagLeftSet) {
    Game.AllowErrors("Init Failed");
    ModelGaming& gaming = ModelGaming::Instance();
    Player.Open(TinyPlain);
    Player.TapArea(5);
    Game.Await(gaming.HideGamingAsync());
    // Damages the stencil file after the teardown has released the texture, so the rebuild has to
    // read it from disk and fails there.
    ASSERT_TRUE(Game.Files.Write(PictureFiles::Of(*Model().CurrentLevelData)->Stencil, AsBytes("damaged")));
    Game.Await(gaming.ShowGamingAsync());
    Game.Advance(1);

    EXPECT_THAT(Model().LoadError(), testing::StartsWith("ShowGame_"));
    EXPECT_TRUE(gaming.IsNeedHide());
    EXPECT_FALSE(MainBus::Get<AppModel>().InGaming);
    EXPECT_TRUE(Game.Find("Library"));
    // Opening the picture anew must get past the damaged file and still find the fill made before
    // the teardown.
    Player.Open(TinyPlain);
    EXPECT_THAT(Player.History(), ElementsAre(5));
}

TEST_F(PaintingTest, OpeningAnotherPictureInTheMiddleKeepsBothApart) {
    Player.Open(TinyPlain);
    Player.TapArea(5);
    Player.Open(TinyColoured);
    Player.TapArea(1);
    Player.Leave();
    EXPECT_THAT(Saved(TinyPlain).LevelPlaybackIndex, ElementsAre(5));
    EXPECT_THAT(Saved(TinyColoured).LevelPlaybackIndex, ElementsAre(1));
}

TEST_F(PaintingTest, ATornDownPageDoesNotComeBackOverAnotherPicture) {
    ModelGaming& gaming = ModelGaming::Instance();
    Player.Open(TinyPlain);
    Player.TapArea(5);
    Game.Await(gaming.HideGamingAsync());
    // Asks for the old page and opens another picture before it is up. If the old page came back,
    // the two paints below would not both succeed, or would end up in the progress of TinyPlain.
    gaming.CheckAndLowMemoryShowGaming();
    Player.Open(TinyColoured);
    Game.Advance(3);
    EXPECT_EQ(Player.Paint(2), 2);
    Player.Leave();
    EXPECT_THAT(Saved(TinyPlain).LevelPlaybackIndex, ElementsAre(5));
}

TEST_F(PaintingTest, RestartWipesTheProgressAndDeleteTheFilesToo) {
    GamingSystem& system = MainBus::Get<GamingSystem>();
    Player.Open(TinyPlain);
    Player.Paint(2);
    Player.Leave();
    // Leaving has unloaded the picture, so it is loaded again before the restart, which works on
    // the current one.
    ASSERT_EQ(Player.Load(Model().CurrentLevelData), LevelLoadStatus::Completed);
    system.RestartLevel({});
    Player.WaitUntilReady();
    EXPECT_EQ(Model().EntryStyle, EntryStyle::Directly);
    Player.TapArea(5);
    Player.Leave();
    EXPECT_THAT(Saved(TinyPlain).LevelPlaybackIndex, ElementsAre(5));

    Game.Await(system.DeleteLevel({}));
    Game.Step();
    EXPECT_EQ(MainBus::Get<GallerySystem>().GetGalleryInProgressCount(), 0);
    // The folder itself stays, since is_empty throws when the path does not exist.
    EXPECT_TRUE(std::filesystem::is_empty(PictureFiles::Of(*Model().CurrentLevelData)->Folder));
}

TEST_F(PaintingTest, LeavingGivesEverythingBack) {
    // The tiles in view fill this budget already.
    GameSettings::Instance().ThumbTextureCacheMax = 1;
    const auto visitAndCount = [this](const std::string& uuid) {
        Player.Open(uuid);
        Player.Paint(1);
        Player.Leave();
        Game.Advance(2);
        return PainterDriver::CountLiveObjects();
    };
    // The first visit sets the mark, as it may create things that are kept for good. A repeat, or
    // a visit to another picture, must then add nothing.
    const auto first = visitAndCount(TinyColoured);
    EXPECT_EQ(visitAndCount(TinyColoured), first);
    EXPECT_EQ(visitAndCount(TinyPlain), first);
    EXPECT_EQ(MeshMgr::Instance().Count(), 0);
    EXPECT_EQ(Model().DebugGetUsageRam(), 0);
}

}  // namespace
}  // namespace Velloran
