/*
 * Steps a simulated game frame by frame and checks what runs in each frame. Timers and schedule
 * tasks append to a trace as they run, so one string comparison covers both which callbacks ran
 * and their order. The other cases watch counters for logged errors, minutes played and
 * collections.
 */
#include "app/graphics/GCMgr.h"
#include "app/state/AppModel.h"
#include "app/timing/ScheduleController.h"
#include "app/timing/ScheduleTask.h"
#include "app/timing/TimeMgr.h"
#include "support/GameTest.h"

namespace Velloran {
namespace {

using Timing = GameTest;

TEST_F(Timing, TimersRunWhenDueAndChangesWaitForTheNextPass) {
    TimeMgr& timers = TimeMgr::Instance();
    Game.FrameSeconds = 0.25;
    std::string trace;
    int second = 0;
    // At frame 3 this runs ahead of the timer it removes, yet that one still adds its third 'f',
    // because a removal takes effect from the next pass.
    timers.EveryFrame(3, [&] { timers.Remove(second); });
    second = timers.EveryFrame(1, [&] { trace += 'f'; });
    timers.RunTime(0.4f, [&] { trace += 'o'; });
    timers.EveryTime(0.9f, [&] { trace += 'r'; });
    timers.Remove(timers.EveryFrame(1, [&] { trace += '!'; }));
    Game.Step(9);
    // With frames of 0.25 s, the 0.4 s timer falls due at frame 2 (0.5 s) and the 0.9 s one at
    // frames 4 and 8.
    EXPECT_EQ(trace, "ffofrr");
}

TEST_F(Timing, AThrowingTimerGoesOnAndAnOwnedOneEndsWithItsOwner) {
    Game.AllowErrors("handler name");
    Node& owner = Scene::Instance().CreateRoot("Owner");
    TimeMgr::Instance().EveryFrame(1, [] { throw std::runtime_error("oops"); }, &owner);
    Game.Step(3);
    owner.Destroy();
    Game.Step(3);
    EXPECT_EQ(Game.CountLogged("oops"), 3);
}

TEST_F(Timing, TheScheduleWalksItsTasksInOrder) {
    Game.AllowErrors("oops");
    std::string trace;
    ScheduleTask::Create(1, true, [] { throw std::runtime_error("oops"); });
    // Starts at 9 of 10, so the first poll runs it, and the task it creates still runs within that
    // poll, giving "n1".
    ScheduleTask::Create(10, false, [&] { ScheduleTask::Create(1, false, [&] { trace += 'n'; }); }, "Parent", 9);
    const auto looping = ScheduleTask::Create(2, true, [&] { trace += 'l'; });
    for (int tick = 1; tick <= 6; ++tick) {
        Scene::Instance().FindComponent<ScheduleController>()->PollingTasks();
        trace += std::to_string(tick);
        if (tick == 4) {
            looping->Abort();
        }
    }
    EXPECT_EQ(trace, "n1l23l456");
    // The schedule has let go of the aborted task, leaving this handle.
    EXPECT_EQ(looping.use_count(), 1);
}

TEST_F(Timing, PlayMinutesFollowTicksAndPausingRestartsTheForegroundCount) {
    AppModel& app = MainBus::Get<AppModel>();
    app.SetCurrentPlayMinutes(19);
    // Four frames gather a second, and the fifth ticks.
    Game.FrameSeconds = 0.25;
    Game.Step(60 * 5 - 1);
    EXPECT_EQ(app.CurrentFrontSecond, 59);
    EXPECT_EQ(app.CurrentPlayMinutes(), 19);
    Game.Step();
    EXPECT_EQ(app.CurrentPlayMinutes(), 20);
    EXPECT_THAT(Game.EventNames(), testing::IsSupersetOf({"day1_time_20m", "dur_20min_24h_act"}));

    Game.Pause();
    Game.Advance(100);
    Game.Resume();
    EXPECT_EQ(app.CurrentFrontSecond, 0);
    EXPECT_EQ(app.CurrentPlayMinutes(), 20);
}

TEST_F(Timing, RequestedCollectionsShareOneFrame) {
    GCMgr& collector = GCMgr::Instance();
    EXPECT_EQ(collector.GetNode().Name, "Singleton of GCMgr");
    collector.GC();
    Game.Step();
    collector.GC();
    ASSERT_TRUE(Game.RunUntil([&] { return collector.CollectionCount() > 0; }));
    EXPECT_EQ(Time::FrameCount(), 300);
    Game.Step(300);
    // Both requests were met by the collection at frame 300.
    EXPECT_EQ(collector.CollectionCount(), 1);

    collector.Dispose();
    EXPECT_EQ(GCMgr::Instance().CollectionCount(), 0);
}

}  // namespace

}  // namespace Velloran
