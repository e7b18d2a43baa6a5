/*
 * Checks what players get for watching ads: hints from the hint button, the idle offer and the
 * treasure chest, and the removal of the watermark. It also covers the ads on entering and leaving
 * a picture, the banner, and devices short of memory, where the painting page is taken down for an
 * ad and built again. A test first calls Start or StartShortOfMemory, then OpenPicture, and
 * answers ads with CloseAd or WatchAdToItsEnd. Rewards are checked both in the player's hint count
 * and in the reported events.
 */
#include "engine/core/Translation.h"
#include "painting/hints/PlayerModel.h"
#include "painting/works/GallerySystem.h"
#include "pictures/Specimens.h"
#include "services/ads/AdTest.h"
#include "support/Pages.h"
#include "support/PainterDriver.h"

namespace Velloran {
namespace {

using Pictures::Specimens::TinyPlain;
using testing::ElementsAre;
using testing::IsEmpty;

/// A player past the tutorial, with no hints left.
class RewardJourney : public AdTest {
protected:
    // Both values are stored before the page opens: the guide counts as done, and an empty hint
    // stock makes the hint button ask for an ad.
    void OpenPicture() {
        CacheMgr::Instance().SetInt(PreferenceKey::GamingGuideOne, 1);
        MainBus::Get<PlayerModel>().SetItemTipsCount(0);
        Player.Open(TinyPlain);
    }

    void StartShortOfMemory() {
        // The device has to be described before the start. Pages opened after this are torn down
        // while a rewarded ad shows.
        Game.MemoryMegabytes = 3072;
        Game.Plugin.LowMemory = true;
        Start();
    }

    /// Four of the six areas lie beyond the chest's 60 percent.
    void PaintUpToTheChest() {
        // The play counts are set before the picture opens. Three of six areas would be 50 percent
        // and not enough for the chest; the fourth makes it 66.
        App().SetCurrentPlayLevelCount(4);
        App().SetCurrentPaintAreaCount(500);
        OpenPicture();
        Player.Paint(4);
        ASSERT_TRUE(Game.RunUntil([this] { return Game.Find("TreasureChest"); }, 1));
    }

    static int Hints() { return MainBus::Get<PlayerModel>().ItemTipsCount(); }
    Texts Rewards() const { return Sent("reward_proper", {"information_content"}); }
    bool SaysNoAd() { return Pages::TextOf(Game, "Toast/Message") == Translate("toast/ADNotReady"); }
    // Looks through all events recorded so far, so a test that waits for a second offer has to
    // clear them first.
    bool WasOfferedTwoHints() const { return std::ranges::count(Placements("view_rv_ads"), "hint_popped") > 0; }

    PainterDriver Player{Game};
};

TEST_F(RewardJourney, EnteringAndLeavingAPictureEachShowAnAdWhenOneIsDue) {
    Pages::AddTinyPicture(Game, "paced");
    Start();
    EndAdProtection();
    Game.Tap(Pages::TileOf(Game, "Library", "paced"));
    CloseAd();
    Player.WaitUntilReady();
    // Gives the next ad time to fall due before the page is left, as the entry ad has only just
    // been shown.
    Game.Advance(33);
    Player.Leave();
    CloseAd();
    EXPECT_THAT(Placements("close_int_ads"), ElementsAre("enter_paint", "quit_paint"));
    EXPECT_FALSE(ShowsBanner());
}

TEST_F(RewardJourney, APlayerOutOfHintsEarnsOneAndIsToldSo) {
    Start();
    OpenPicture();
    Game.Tap("Game/Hint");
    // An ad closed early pays nothing, and the player sees the same message as when no ad is
    // ready.
    CloseAd();
    EXPECT_TRUE(SaysNoAd());
    EXPECT_EQ(Hints(), 0);

    Game.Advance(3);
    Game.Tap("Game/Hint");
    WatchAdToItsEnd();
    Game.Advance(1);
    EXPECT_EQ(Hints(), 1);
    EXPECT_THAT(Placements("display_rv_ads"), ElementsAre("hint_zoomIn", "hint_zoomIn"));
    EXPECT_EQ(Pages::TextOf(Game, "AnimationGetItem/Count"), "+1");
    // The back key does not cut the animation short: it is still there after 0.7 and gone after
    // 1.1.
    Game.PressBack();
    Game.Advance(0.7);
    EXPECT_TRUE(Game.Find("AnimationGetItem"));
    Game.Advance(0.4);
    EXPECT_FALSE(Game.Find("AnimationGetItem"));
    EXPECT_EQ(Pages::TextOf(Game, "Game/Hint/Count"), "1");
}

TEST_F(RewardJourney, AnIdlePlayerIsOfferedTwoHintsOnlyWhileAnAdIsReady) {
    Game.Ads.FailsToLoad = {AdFormat::Rewarded};
    Start();
    OpenPicture();
    const auto offered = [this] { return WasOfferedTwoHints(); };
    // While no rewarded ad can load, the player may idle for 18 without an offer. Once loading
    // works, the offer follows within 4.
    EXPECT_FALSE(Game.RunUntil(offered, 18));
    Game.Ads.FailsToLoad.clear();
    ASSERT_TRUE(Game.RunUntil(offered, 4));
    Game.Advance(0.6);
    Game.Tap("Game/Offer");
    WatchAdToItsEnd();
    EXPECT_EQ(Hints(), 2);
    EXPECT_THAT(Rewards(), ElementsAre("2hint"));

    // The earlier offer would otherwise satisfy the condition at once. The next one must come
    // later than 15 but no later than 17.
    Game.Events.clear();
    EXPECT_FALSE(Game.RunUntil(offered, 15));
    EXPECT_TRUE(Game.RunUntil(offered, 2));
}

TEST_F(RewardJourney, TheChestTakesNoTapsWhileItOpensAndPaysOnceItHasFaded) {
    Start();
    PaintUpToTheChest();
    Game.Advance(0.3);
    // The chest is still opening, so the tap must not even ask for an ad.
    Game.Tap("TreasureChest/Watch");
    EXPECT_THAT(Placements("act_rv_ads"), IsEmpty());
    Game.Advance(1);
    Game.Tap("TreasureChest/Watch");
    CloseAd();
    EXPECT_TRUE(SaysNoAd());

    Game.Advance(3);
    Game.Tap("TreasureChest/Watch");
    WatchAdToItsEnd();
    // The hints are not there the moment the ad ends; they arrive after the chest has faded, with
    // the "+3" animation.
    EXPECT_EQ(Hints(), 0);
    Game.Advance(0.5);
    EXPECT_FALSE(Game.Find("TreasureChest"));
    EXPECT_EQ(Pages::TextOf(Game, "AnimationGetItem/Count"), "+3");
    EXPECT_THAT(Rewards(), ElementsAre("giftbox"));
}

TEST_F(RewardJourney, TheChestCanBeDeclinedOnlyOnceItsOpeningIsOver) {
    Start();
    PaintUpToTheChest();
    Game.Advance(5);
    Game.PressBack();
    Game.Tap("TreasureChest/Close");
    // Neither the back key nor the early tap declined the chest. While it is up no two-hint offer
    // appears, even after 20 without a move.
    Game.Advance(20);
    EXPECT_FALSE(WasOfferedTwoHints());
    Game.Tap("TreasureChest/Close");
    Game.Advance(0.4);
    EXPECT_FALSE(Game.Find("TreasureChest"));
    EXPECT_EQ(Hints(), 0);
}

TEST_F(RewardJourney, ALowMemoryDeviceRebuildsThePageWithEveryFillAndTheRewardAcrossAPause) {
    StartShortOfMemory();
    OpenPicture();
    Player.Paint(3);
    const std::vector<int> fills = PainterDriver::History();
    Game.Tap("Game/Hint");
    WaitForAd();
    // The page and the banner are both gone while the ad is up, so the fills can only come back
    // from what was kept outside the page.
    EXPECT_FALSE(Player.Page() || ShowsBanner());
    EndAdProtection();
    // The absence falls between the request and the end of the ad. The reward must survive it, and
    // no interstitial may greet the player although the protection has ended.
    StayAway(300);
    WatchAdToItsEnd();
    Player.WaitUntilReady();
    Game.Advance(3);

    EXPECT_EQ(PainterDriver::History(), fills);
    EXPECT_THAT(Rewards(), ElementsAre("1hint"));
    EXPECT_EQ(Pages::TextOf(Game, "Game/Hint/Count"), "1");
    EXPECT_THAT(Placements("display_int_ads"), IsEmpty());
    // Three of the six areas were filled before the ad, so exactly three are left to paint.
    EXPECT_EQ(Player.PaintToTheEnd(), 3);
}

TEST_F(RewardJourney, ThePageComesBackAlsoWhenThereWasNoAd) {
    Game.Ads.FailsToLoad = {AdFormat::Rewarded};
    StartShortOfMemory();
    OpenPicture();
    Game.Tap("Game/Hint");
    // The page is taken down before it is known that no ad will come, so the failure has to bring
    // it back and remove the cover.
    ASSERT_TRUE(Game.RunUntil([this] { return !Player.Page(); }, 1));
    Player.WaitUntilReady();
    EXPECT_FALSE(Game.Find("LowMemoryCover"));
    EXPECT_EQ(Hints(), 0);
}

TEST_F(RewardJourney, APageThatIsLeftAsTheAdIsAskedForIsNotTornDown) {
    StartShortOfMemory();
    OpenPicture();
    // The order matters: the page is already closing when the ad is asked for, so it has to close
    // normally, without a cover or a rebuild.
    Game.PressBack();
    Gate().ShowRewarded("hint_zoomIn");
    CloseAd();
    ASSERT_TRUE(Game.RunUntil([this] { return !Player.Page(); }, 3));
    EXPECT_FALSE(Game.Find("LowMemoryCover"));
}

TEST_F(RewardJourney, AChestThatWasClosedDuringTheTeardownStillPaysOnce) {
    StartShortOfMemory();
    PaintUpToTheChest();
    // Long enough for the chest's opening to be over, so the back key can close it after the tap
    // on Watch.
    Game.Advance(6);
    Game.Tap("TreasureChest/Watch");
    Game.PressBack();
    WaitForAd();
    EXPECT_FALSE(Game.Find("TreasureChest"));
    WatchAdToItsEnd();
    Player.WaitUntilReady();
    EXPECT_THAT(Rewards(), ElementsAre("giftbox"));
    // The three hints are paid once although the chest that asked for the ad no longer exists, and
    // the four fills are kept.
    EXPECT_EQ(Pages::TextOf(Game, "Game/Hint/Count"), "3");
    EXPECT_EQ(PainterDriver::History().size(), 4u);
}

TEST_F(RewardJourney, TheWatermarkGoesForGoodAlsoWhenWatchIsTappedAsTheDialogComesIn) {
    Start();
    OpenPicture();
    Player.PaintToTheEnd();
    Pages::WaitFor(Game, "Result/RemoveWatermark");
    Game.Advance(2);
    Game.Tap("Result/RemoveWatermark");
    Pages::WaitFor(Game, "Watermark/Watch");
    // Backing out of the dialog gives no reward and leaves the button for a second try.
    Game.PressBack();
    Game.Advance(0.5);
    EXPECT_THAT(Rewards(), IsEmpty());

    Game.Tap("Result/RemoveWatermark");
    // At 0.15 the dialog is still coming in, yet Watch must already work.
    Game.Advance(0.15);
    Game.Tap("Watermark/Watch");
    WatchAdToItsEnd();
    // The button goes as soon as the ad has ended, while the dialog needs a little longer to fade.
    EXPECT_FALSE(Game.Find("Result/RemoveWatermark"));
    Game.Advance(0.6);
    EXPECT_FALSE(Game.Find("Watermark/Watch"));
    EXPECT_THAT(Rewards(), ElementsAre("removewatermark"));
    EXPECT_THAT(Sent("use_proper", {"information_content"}), ElementsAre("removewatermark"));
    EXPECT_THAT(Sent("click_watermark_ad", {"id"}), ElementsAre(TinyPlain));

    Game.StartUntilReady();
    // Read from the stored work after a new start, so the removal outlasts the run.
    EXPECT_TRUE(MainBus::Get<GallerySystem>().TryGetLevelSave(TinyPlain).LevelWatermarkDisabled);
}

TEST_F(RewardJourney, TheBannerNeverCoversTheColourStrip) {
    Game.UnsafeArea = {.Top = 40, .Bottom = 24};
    const auto gap = [this] {
        // The distance from the banner's upper edge to the strip's lower edge: 0 means that they
        // touch, and a negative value would be an overlap.
        return Game.Get("Game/Strip").WorldRect().Min().y - Game.Get("PlaceholderBanner/Strip").WorldRect().Max().y;
    };
    for (const Vec2i size : {Vec2i(540, 1080), Vec2i(768, 1024), Vec2i(1280, 720)}) {
        // The size is set before each start, so every round lays out its pages afresh.
        Game.ScreenSize = size;
        Start();
        OpenPicture();
        ASSERT_TRUE(Game.RunUntil([this] { return ShowsBanner(); }, 2));
        EXPECT_NEAR(gap(), 0, 0.5) << size.x;
    }
}

TEST_F(RewardJourney, TheTimerTakesTheBannerAwayWhileMemoryIsShort) {
    StartShortOfMemory();
    // The device has 3072 megabytes, which is the 3 gigabytes named here, so the timer applies to
    // it. The values must be in place before the picture opens.
    Config().RemoteConfigJson = {{"timer_memory_gb", 3},
                                 {"timer_time", 4.9},
                                 {"timer_low_memory", true},
                                 {"is_timer_run", true},
                                 {"is_timer_report", true}};
    OpenPicture();
    ASSERT_TRUE(Game.RunUntil([this] { return ShowsBanner(); }, 2));
    ASSERT_TRUE(Game.RunUntil([this] { return !ShowsBanner(); }, 4));
    // With memory free again, the banner has to return at a later tick of the timer, and each
    // change leaves one decision in the list below.
    Game.Plugin.LowMemory = false;
    EXPECT_TRUE(Game.RunUntil([this] { return ShowsBanner(); }, 4.2));
    EXPECT_THAT(Decisions(), ElementsAre("banner_ad normal", "banner_ad close_timer_banner", "banner_ad normal"));
}

}  // namespace

}  // namespace Velloran
