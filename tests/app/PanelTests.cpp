/*
 * Tests how pages, popups, links and the back key work together, from the message on the bus to
 * the nodes that appear. The panel fixture starts the game up to the home screen, registers a
 * small recording panel for three pages, and writes shows, hides and back presses into one trace,
 * so that their order can be compared. The layout tests at the end run a harness of their own,
 * because the screen has to be set before the game starts.
 */
#include "app/state/AppModel.h"
#include "app/ui/ScreenSystem.h"
#include "app/ui/UILayerController.h"
#include "app/ui/UtilUI.h"
#include "app/util/UtilQuill.h"
#include "engine/core/Application.h"
#include "support/GameTest.h"

namespace Velloran {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

/// Runs its callbacks when it shows, and destroys itself when it hides.
class TestPanel : public CompUIBase {
public:
    explicit TestPanel(Trace& trace) : _trace(trace) {}
    using CompUIBase::AddEveryFrame;
    using CompUIBase::InitViewListener;

    Task<> Show(std::vector<Action> callbacks) override {
        // The base gets an empty list, so that the callbacks are left to the loop below and run
        // after the show is complete.
        co_await CompUIBase::Show({});
        std::ranges::for_each(callbacks, Invoke);
    }
    Task<> Hide(Action /*callback*/) override {
        // Destroying the node at once means that a later show has to build the panel anew. The
        // callback is not run.
        GetNode().Destroy();
        co_return;
    }
    void Back() override { _trace.push_back("back " + ToString(MyPageType)); }

private:
    Trace& _trace;
};

class Panels : public GameTest {
protected:
    void SetUp() override {
        Game.StartUntilHome();
        for (const char* page : {"UI/Game", "UI/Setting", "UI/ScoreGuidance"}) {
            Templates::Instance().Register(page, [this](Node& root) { root.Add<TestPanel>(Heard); });
        }
        // Added after the start, so the library's first show is not in the trace.
        NotifyDispatcher& views = NotifyMgr::Instance().ViewNotify;
        views.AddListener(NotifyKey::PageShowing, [this](PageType page) { Heard.push_back("+" + ToString(page)); });
        views.AddListener(NotifyKey::PageHidden, [this](PageType page) { Heard.push_back("-" + ToString(page)); });
    }

    // Ends the game while the trace, to which its panels and listeners refer, still exists.
    void TearDown() override { Game.Quit(); }

    void Show(PageType page) {
        MainBus::SendEvent(ComEventShowUI{page});
        // The request only starts the load; this frame lets the page appear.
        Game.Step();
    }

    Trace TakeHeard() { return std::exchange(Heard, {}); }

    Trace Heard;
};

TEST_F(Panels, HomePagesSwitchAndHide) {
    Show(PageType::Library);
    // The library is already showing, so asking for it again announces nothing.
    EXPECT_THAT(TakeHeard(), IsEmpty());
    Show(PageType::Daily);
    EXPECT_THAT(TakeHeard(), ElementsAre("+Daily", "-Library"));
    EXPECT_FALSE(Game.Find("Main/Library"));

    UtilUI::HideMain();
    EXPECT_FALSE(Game.Find("Main/Daily") || Game.Find("Navigation"));
    UtilUI::ShowMain();
    // The page that was current comes back, not the library.
    EXPECT_TRUE(Game.Find("Main/Daily") && Game.Find("Navigation"));
}

TEST_F(Panels, ShowsOfALoadingPageShareOnePanel) {
    int called = 0;
    for (int show = 0; show < 2; ++show) {
        // No frame passes between the requests, so the second finds the page still loading. It has
        // to join that load, yet its own callback must run as well.
        MainBus::SendEvent(ComEventShowUI{PageType::Setting, {[&called] { ++called; }}});
    }
    Game.Step();
    EXPECT_EQ(Game.Get("Popup").Children().size(), 1);
    EXPECT_EQ(called, 2);

    MainBus::SendEvent(ComEventHideUI{PageType::Setting});
    EXPECT_FALSE(UILayerController::Instance()->IsHasPopupView());
    Show(PageType::Setting);
    EXPECT_TRUE(Game.Find("Popup/Setting"));
}

TEST_F(Panels, AFailedSwitchFreesItsLock) {
    Game.AllowErrors("broken");
    // Without its panel the page must be built from the template again, which now throws.
    UILayerController::Instance()->GetUIController(PageType::Daily)->GetNode().Destroy();
    Templates::Instance().Register("UI/Daily", [](Node&) { throw std::runtime_error("broken"); });
    Show(PageType::Daily);
    // Succeeds only if the failed switch before it has released the lock.
    Show(PageType::Gallery);
    EXPECT_EQ(Game.CountLogged("broken"), 1);
    EXPECT_TRUE(Game.Find("Main/Gallery"));
}

TEST_F(Panels, ALinkClosesThePopupsAndShowsItsPageLater) {
    Show(PageType::Game);
    Show(PageType::Setting);
    TakeHeard();
    MainBus::SendEvent(ComEventDeepLinkShowUI{PageType::Gallery});
    // The linked page waits about half a second: it is not there after 0.45 seconds but is after
    // 0.55. By then the popup is gone without an entry in the trace, and the game page stays open.
    Game.Advance(0.45);
    EXPECT_FALSE(Game.Find("Popup/Setting"));
    EXPECT_TRUE(Game.Find("Game/Game"));
    EXPECT_THAT(Heard, IsEmpty());
    Game.Advance(0.1);
    EXPECT_THAT(Heard, ElementsAre("+Gallery", "-Library"));
}

TEST_F(Panels, TheBackKeyWorksItsWayOutOfTheApp) {
    MainBus::Event<ComEventShowToast>().ConnectForever([this](const auto&) { Heard.push_back("toast"); });
    for (const PageType page : {PageType::Daily, PageType::Game, PageType::Setting}) {
        Show(page);
    }
    TakeHeard();
    for (const PageType page : {PageType::Setting, PageType::Game}) {
        // The test panel only records the press, so the page has to be closed by hand.
        Game.PressBack();
        UILayerController::Instance()->Close(page);
    }
    // With both panels closed, the first press leads from Daily to the library and the second
    // shows a toast. After 3.1 seconds that toast no longer counts, so the next press shows
    // another, and only the press right after it quits.
    Game.PressBack();
    Game.PressBack();
    Game.Advance(3.1);
    Game.PressBack();
    EXPECT_THAT(Heard,
                ElementsAre("back Setting", "-Setting", "back Game", "-Game", "+Library", "-Daily", "toast", "toast"));
    EXPECT_FALSE(Application::Instance().QuitRequested());
    Game.PressBack();
    EXPECT_TRUE(Application::Instance().QuitRequested());
}

TEST_F(Panels, TheRatingPromptComesOnceAtExactlyItsCount) {
    AppModel& app = MainBus::Get<AppModel>();
    // The count must be met exactly: 3 is too few and 5 too many. The second 4 brings nothing, as
    // the prompt has been shown by then.
    for (const auto& [finished, prompts] : {std::pair(3, false), {5, false}, {4, true}, {4, false}}) {
        app.SetCurrentFinishLevelCount(finished);
        UtilUI::ShowMain();
        Game.Step();
        EXPECT_EQ(Game.Find("Popup/ScoreGuidance") != nullptr, prompts) << finished;
        // Otherwise the next round would find this round's prompt.
        MainBus::SendEvent(ComEventCloseAllPopup{});
    }
    EXPECT_TRUE(app.IsShowedScoreGuidance());
}

TEST_F(Panels, APanelHearsOnlyWhileShownAndItsTimersEndWithIt) {
    Show(PageType::Setting);
    const Handle<TestPanel> panel = Game.Get("Popup/Setting").Get<TestPanel>();
    TakeHeard();
    panel->InitViewListener(NotifyKey::LevelUpdated, [this](const std::string& uuid) { Heard.push_back(uuid); });
    for (const bool shown : {false, true}) {
        panel->GetNode().SetActive(shown);
        NotifyMgr::Instance().ViewNotify.Dispatch(NotifyKey::LevelUpdated, shown ? "shown" : "hidden");
    }
    int timer = 0;
    // All eleven calls share one timer variable and leave one timer, hence a single tick in the
    // trace. The step after the panel's end adds none.
    for (int time = 0; time < 11; ++time) {
        panel->AddEveryFrame(1, [this] { Heard.push_back("tick"); }, timer);
    }
    Game.Step();
    panel->GetNode().Destroy();
    Game.Step();
    EXPECT_THAT(Heard, ElementsAre("shown", "tick"));
}

TEST(ScreenLayout, TheTierFollowsTheScreensShape) {
    // The canvas is 375 wide for each level in a row, and its height follows the screen's shape:
    // two levels give 750, and 750 * 240 / 108 is 1666.67.
    const std::tuple<Vec2i, int, Vec2> cases[] = {{{108, 240}, 2, {750, 1666.67}},
                                                  {{228, 400}, 3, {1125, 1973.68}},
                                                  {{192, 256}, 3, {1125, 1500}},
                                                  {{256, 192}, 5, {1875, 1406.25}}};
    GameHarness game;
    for (const auto& [screen, perRow, canvas] : cases) {
        game.ScreenSize = screen;
        game.StartUntilReady();
        EXPECT_EQ(MainBus::Get<AppModel>().LevelsPerRow, perRow);
        EXPECT_LT(glm::distance(UtilQuill::Canvas()->Size(), canvas), 0.1f) << screen.x;
    }
}

TEST(ScreenLayout, PagesKeepClearOfTheUnsafeEdges) {
    GameHarness game;
    game.ScreenSize = {375, 800};
    game.UnsafeArea = {.Top = 40, .Bottom = 20};
    game.StartUntilReady();
    Node& layers = game.Get("UILayer");
    // Rects count from the bottom, so y is the lower edge's 20, and the height is 800 - 40 - 20 =
    // 740.
    EXPECT_EQ(layers.WorldRect(), (Rect{0, 20, 375, 740}));

    const auto rectWith = [&layers](SafeAreaController::Options options) {
        return layers.AddChild("Back").Add<SafeAreaController>(options).GetNode().WorldRect();
    };
    EXPECT_EQ(rectWith({.Reversal = true}), (Rect{0, 0, 375, 800}));
    // Half of the upper 40 is given back, so the height is 740 + 20 = 760, while the bottom stays
    // at 20.
    EXPECT_EQ(rectWith({.TopReversalHalf = true, .IgnoreTop = true, .IgnoreBottom = true}), (Rect{0, 20, 375, 760}));
}

}  // namespace

}  // namespace Velloran
