/*
 * Runs small scene trees frame by frame and checks when hooks fire and what happens to waits,
 * routines and listeners once their node is gone. Recorder writes its hooks to a trace, and Page
 * provides coroutines that outlive or end with their component. Destroyed nodes are counted after
 * a further step, and handles are tested for having become empty. The remaining tests cover
 * templates, scene changes and the layout of a row.
 */
#include <gmock/gmock.h>

#include "engine/async/ThreadPool.h"
#include "engine/async/Waits.h"
#include "engine/core/Redraw.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "support/EngineTest.h"

namespace Velloran {
namespace {

using testing::ElementsAre;
using Scenes = EngineTest;

// The trace belongs to the test and must outlive the component, since OnDestroy still writes to
// it.
struct Recorder : Component {
    explicit Recorder(std::vector<std::string>* trace) : Trace(trace) {}

    void OnCreate() override { Trace->push_back("create"); }
    void OnEnable() override { Trace->push_back("enable"); }
    void OnStart() override { Trace->push_back("start"); }
    void OnUpdate() override { Trace->push_back("update"); }
    void OnLateUpdate() override { Trace->push_back("late"); }
    void OnDisable() override { Trace->push_back("disable"); }
    void OnDestroy() override { Trace->push_back("destroy"); }

    std::vector<std::string>* Trace;
};

struct Page : Component {
    void OnCreate() override { Window = GetNode().AddChild("Window"); }

    /// Goes on using its parts after the wait, and says whether the page was gone by then.
    Task<bool> Flow(std::function<Task<>(Page&)> wait) {
        co_await wait(*this);
        // This also runs when the page was destroyed during the wait. Using the window must then
        // neither crash nor leave new nodes behind, and the tween on it must still complete, or
        // the flow would never return.
        Window->SetActive(true).AddChild("Late").Add<Image>();
        co_await Tweens::Scale(Window, 2, 1);
        co_return IsDestroyed();
    }

    Task<> CountFrames(int stopAt) {
        // The loop has no exit of its own. It ends when the routine is stopped by name or when its
        // component becomes inactive.
        while (true) {
            co_await NextFrame();
            if (++Frames == stopAt) {
                StopRoutine("count");
            }
        }
    }

    Handle<Node> Window;
    int Frames = 0;
};

TEST_F(Scenes, HooksFollowTheActivityOfTheWholeBranch) {
    std::vector<std::string> trace;
    const Handle<Node> parent = Root->AddChild("Parent").SetActive(false);
    parent->AddChild("Child").Add<Recorder>(&trace);
    Engine.Step();
    parent->SetActive(true);
    Engine.Step();
    // Both changes fall between two steps, yet the trace shows a disable and an enable. There is
    // no second start, because a component starts once.
    parent->SetActive(false).SetActive(true);
    Engine.Step();
    parent->Destroy();
    // The second call has no effect: the trace holds one disable and one destroy.
    parent->Destroy();
    Engine.Step();
    EXPECT_THAT(trace, ElementsAre("create", "enable", "start", "update", "late", "disable", "enable", "update", "late",
                                   "disable", "destroy"));
    EXPECT_FALSE(parent);
}

TEST_F(Scenes, APageDestroyedInTheMiddleOfAWaitIsHarmlessAndLeavesNothing) {
    const std::function<Task<>(Page&)> waits[] = {
        [](Page& page) { return Tweens::AnchoredX(page.Window, 100, 5).Completion(); },
        [](Page&) { return Delay(300); },
        [](Page&) { return RunOnPool([] {}); },
    };
    const long nodesBefore = Scene::Instance().NodeCount();
    for (const auto& wait : waits) {
        Node& node = Root->AddChild("Page");
        // The flow runs at once up to its wait, so the node is destroyed while the coroutine is
        // suspended.
        const Task<bool> flow = node.Add<Page>().Flow(wait);
        node.Destroy();
        EXPECT_TRUE(Engine.Await(flow, 1));
    }
    Engine.Step();
    // An equal count shows that the "Late" child did not survive its page.
    EXPECT_EQ(Scene::Instance().NodeCount(), nodesBefore);
}

TEST_F(Scenes, RestartingFreesWhatWasStillWaiting) {
    for (int run = 0; run < 3; ++run) {
        Page& page = Scene::Instance().CreateRoot("Page").Add<Page>();
        // A weak pointer watches the page without keeping it alive.
        const std::weak_ptr<Object> watched = page.weak_from_this();
        // Nobody can complete this task, and the tween below loops forever, so neither flow ever
        // reaches its end. The restart has to free them along with whatever they hold.
        page.Flow([](Page&) { return TaskSource<>().GetTask(); });
        page.Flow(
            [](Page& self) { return Tweens::Rotation(self.Window, 90, 1).SetLoops(Tween::Forever).Completion(); });
        Engine.Step(3);
        Engine.Restart();
        EXPECT_TRUE(watched.expired());
        EXPECT_EQ(Scene::Instance().NodeCount(), 0);
    }
}

TEST_F(Scenes, ARoutineEndsByNameFromWithinOrWithItsComponent) {
    const Handle<Page> page = Root->AddChild("Page").Add<Page>();
    // The routine stops itself in its third frame, and the wait for it must end all the same. The
    // five steps after it would raise the count if it still ran.
    Engine.Await(page->StartRoutine(page->CountFrames(3), "count"));
    Engine.Step(5);
    EXPECT_EQ(page->Frames, 3);

    // Frames is already 3 and only grows, so it never equals 0 and the routine does not stop
    // itself. Two steps bring it to 5, where it stays once the node is inactive.
    const Task<> endless = page->StartRoutine(page->CountFrames(0));
    Engine.Step(2);
    page->GetNode().SetActive(false);
    Engine.Step(5);
    EXPECT_TRUE(endless.IsCompleted());
    EXPECT_EQ(page->Frames, 5);
}

TEST_F(Scenes, AListenerEndsWithItsOwnerEvenDuringTheCall) {
    Signal<int> signal;
    Node& first = Root->AddChild("First");
    Node& second = Root->AddChild("Second");
    int sum = 0;
    signal.Connect(&first, [&](int value) {
        sum += value;
        // The first listener destroys its own node and that of the listener next in line. The
        // second must then be skipped within the same call, and the later Emit(10) reaches nobody,
        // so the sum stays 1.
        first.Destroy();
        second.Destroy();
    });
    signal.Connect(&second, [&](int) { FAIL(); });
    signal.Emit(1);
    signal.Emit(10);
    EXPECT_EQ(sum, 1);
}

TEST_F(Scenes, TemplatesAndScenesLoadInALaterFrame) {
    Templates::Instance().Register("UI/Page", [](Node& root) { root.Add<Page>(); });
    const Task<Template> load = Templates::Instance().Load("UI/Page");
    EXPECT_FALSE(load.IsCompleted());
    Scene& scene = Scene::Instance();
    // The instance is kept before the next scene loads. Root is gone after that load, while the
    // window below "Kept" can still be found.
    scene.KeepAcrossScenes(Instantiate(Engine.Await(load), scene.CreateRoot("Kept"), "Page"));
    EXPECT_THROW(Engine.Await(Templates::Instance().Load("UI/None")), std::runtime_error);

    Engine.Await(scene.Load([&] { scene.CreateRoot("Next"); }));
    EXPECT_FALSE(Root);
    EXPECT_TRUE(Engine.Find("Kept/Window") && Engine.Find("Next"));
}

TEST_F(Scenes, ARowPlacesItsActiveChildrenAndThenAsksForNoMoreDrawing) {
    Node& row = Root->AddChild("Row").Place(Anchor::BottomLeft, {0, 100});
    row.Add<LayoutGroup>(
        LayoutOptions{.Direction = Axis::Horizontal, .Spacing = 10, .Padding = Insets::Sides(5), .FitsChildren = true});
    row.AddChild("First").SetSizeDelta({40, 20});
    row.AddChild("Hidden").SetSizeDelta({500, 20}).SetActive(false);
    const Node& last = row.AddChild("Last").SetSizeDelta({60, 50});
    Engine.Step();
    // 5 + 40 + 10 + 60 + 5 = 120: the hidden child adds neither its width nor a gap.
    EXPECT_EQ(row.Width(), 120);
    // x is 5 + 40 + 10 = 55, and y centres a height of 50 in the row's 100.
    EXPECT_EQ(last.WorldRect(), (Rect{55, 25, 60, 50}));

    // Takes away the request that the layout itself made, so that the check below sees only what
    // three idle frames ask for.
    TakeRedrawRequest();
    Engine.Step(3);
    EXPECT_FALSE(TakeRedrawRequest());
}

}  // namespace
}  // namespace Velloran
