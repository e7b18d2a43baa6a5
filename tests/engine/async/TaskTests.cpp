/*
 * Checks how tasks start, resume, hand on values and errors, and end when the engine quits. Two
 * small coroutines supply the material: one writes to a trace before and after its wait, the other
 * throws after it. Engine.Await and Engine.Step move the frames on, so a test can compare the
 * order in the trace, or look at a task between two steps.
 */
#include <gmock/gmock.h>

#include "engine/async/ThreadPool.h"
#include "engine/async/Waits.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace Velloran {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;
using Tasks = EngineTest;

Task<> NoteAround(Task<> wait, Trace* trace, std::string name) {
    trace->push_back(name + " begins");
    co_await wait;
    trace->push_back(name + " ends");
}

Task<int> ThrowAfter(Task<> wait, std::string message) {
    co_await wait;
    throw std::runtime_error(message);
}

TEST_F(Tasks, StartAtOnceAndResumeInTheOrderTheyWaited) {
    Trace trace;
    const TaskSource<> signal;
    NoteAround(signal.GetTask(), &trace, "a");
    NoteAround(signal.GetTask(), &trace, "b");
    EXPECT_TRUE(signal.Complete());
    // A source completes once: the second call returns false and adds nothing to the trace.
    EXPECT_FALSE(signal.Complete());
    NoteAround(signal.GetTask(), &trace, "late");
    EXPECT_THAT(trace, ElementsAre("a begins", "b begins", "a ends", "b ends", "late begins", "late ends"));
}

TEST_F(Tasks, WhenAllStartsDeferredTasksInOrderAndOutlastsAFailure) {
    Trace trace;
    // The middle task is not deferred, so it already waits for its frame before WhenAll starts the
    // others. It fails while "slow" still has frames to go, and "slow ends" in the trace shows
    // that the exception comes out only after that.
    const std::vector tasks = {
        Task<>::Deferred([&] { return NoteAround(DelayFrames(3), &trace, "slow"); }),
        WithoutResult(ThrowAfter(NextFrame(), "broken")),
        Task<>::Deferred([&] { return NoteAround(NextFrame(), &trace, "quick"); }),
    };
    EXPECT_TRUE(trace.empty());
    EXPECT_THROW(Engine.Await(WhenAll(tasks)), std::runtime_error);
    EXPECT_THAT(trace, ElementsAre("slow begins", "quick begins", "quick ends", "slow ends"));
    // The result is the index of the task that ended first, here the shorter delay.
    EXPECT_EQ(Engine.Await(WhenAny({Delay(500), Delay(100)})), 1);
}

TEST_F(Tasks, AnExceptionIsLoggedOnlyWhenNobodyAwaitsIt) {
    Engine.AllowErrors("ignored");
    ThrowAfter(NextFrame(), "ignored");
    EXPECT_THROW(Engine.Await(ThrowAfter(NextFrame(), "awaited")), std::runtime_error);
    EXPECT_EQ(Engine.CountLogged("ignored"), 1);
    EXPECT_EQ(Engine.CountLogged("awaited"), 0);
}

TEST_F(Tasks, EveryAwaiterGetsTheWholeValue) {
    const Task<std::string> shared = RunOnPool([] { return std::string(100, 'x'); });
    EXPECT_EQ(Engine.Await(shared).size(), 100u);
    EXPECT_EQ(Engine.Await(shared).size(), 100u);
    EXPECT_EQ(*Engine.Await(RunOnPool([] { return std::make_unique<int>(7); })), 7);
}

TEST_F(Tasks, DelaysCountGameTimeOnly) {
    const Task<> delay = Delay(500);
    // These steps leave the delay one step short, so any time counted while paused or at scale 0
    // would complete it too early.
    Engine.Step(29);
    Engine.Pause();
    Engine.Advance(5);
    Engine.Resume();
    Time::SetTimeScale(0);
    Engine.Advance(5);
    EXPECT_FALSE(delay.IsCompleted());
    Time::SetTimeScale(1);
    Engine.Step();
    EXPECT_TRUE(delay.IsCompleted());
}

TEST_F(Tasks, WorkInOneLaneRunsInOrderOffTheMainThread) {
    std::vector<int> order;
    std::vector<Task<>> jobs;
    for (int number = 0; number < 200; ++number) {
        // A job on the main thread records -1. The check of the front catches a run of nothing but
        // -1, and the check of the order catches a stray one.
        jobs.push_back(
            RunInOrder("lane", [&order, number] { order.push_back(MainThread::IsCurrent() ? -1 : number); }));
    }
    Engine.Await(WhenAll(jobs));
    ASSERT_EQ(order.size(), 200u);
    EXPECT_EQ(order.front(), 0);
    EXPECT_TRUE(std::ranges::is_sorted(order));
    EXPECT_THROW(Engine.Await(RunOnPool([] { throw std::range_error("on the pool"); })), std::range_error);
}

Task<> SaveTwice(Path file) {
    co_await RunOnPool([file] { WriteFile(file, "first"); });
    co_await RunOnPool([file] { WriteFile(file, "second"); });
}

TEST_F(Tasks, QuittingFinishesChainsOfSavesAndDropsWhatOnlyWaits) {
    Trace trace;
    NoteAround(Delay(1), &trace, "idle");
    SaveTwice(Engine.DataFolder() / "file");
    // The second save is not yet queued while the first runs, so quitting has to resume the
    // coroutine in between.
    Engine.Quit();
    EXPECT_EQ(ReadFile(Engine.DataFolder() / "file"), "second");
    EXPECT_THAT(trace, ElementsAre("idle begins"));
}

}  // namespace
}  // namespace Velloran
