/*
 * Keeps two tables of timers, one measured in frames and one in game time, and runs both through
 * the same `Execute`. New timers and removed ids wait in lists of their own until the next pass
 * merges them. Handlers may therefore add or remove timers while `Running` is being walked.
 */
#include "app/timing/TimeMgr.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Velloran {

int TimeMgr::EveryFrame(int frameInterval, Action handler, Object* owner) {
    return Add(_frameTimers,
               {.Interval = static_cast<double>(frameInterval),
                .Start = static_cast<double>(Time::FrameCount()),
                .Handler = std::move(handler)},
               owner);
}

int TimeMgr::EveryTime(float seconds, Action handler, Object* owner) {
    return Add(_timeTimers, {.Interval = seconds, .Start = Time::GameTime(), .Handler = std::move(handler)}, owner);
}

int TimeMgr::RunTime(float seconds, Action handler, Object* owner) {
    return Add(_timeTimers,
               {.Interval = seconds, .Start = Time::GameTime(), .Repeats = false, .Handler = std::move(handler)},
               owner);
}

int TimeMgr::Add(Table& table, Timer timer, Object* owner) {
    timer.Id = _nextId++;
    // `Owner` stays unset for a timer without one, which keeps that case apart from an owner that
    // is gone.
    if (owner) {
        timer.Owner = owner;
    }
    return table.Added.emplace_back(std::move(timer)).Id;
}

void TimeMgr::Remove(int id) {
    // The id does not tell its table, so both get it. Ids come from one counter, so it matches in
    // one table at most.
    _frameTimers.Removed.push_back(id);
    _timeTimers.Removed.push_back(id);
}

void TimeMgr::OnUpdate() {
    _frameTimers.Execute(Time::FrameCount());
    _timeTimers.Execute(Time::GameTime());
}

void TimeMgr::Table::Execute(double now) {
    std::ranges::move(Added, std::back_inserter(Running));
    Added.clear();
    // Additions are merged before this step, so a timer added and removed between two passes never
    // runs.
    std::erase_if(Running, [this](const Timer& timer) { return std::ranges::count(Removed, timer.Id) > 0; });
    Removed.clear();

    for (Timer& timer : Running) {
        const Handle<Object> owner = timer.Owner ? timer.Owner->Lock() : nullptr;
        if (timer.Owner && !owner) {
            // Erasing here would upset the loop, so the id waits for the next pass.
            Removed.push_back(timer.Id);
        } else if (now >= timer.Start + timer.Interval) {
            // A handler that throws a standard exception still gets its new start or its removal
            // below, and the timers after it still run.
            try {
                Invoke(timer.Handler);
            } catch (const std::exception& exception) {
                Log::Error("handler name {} {}", timer.Handler.target_type().name(), exception.what());
            }
            // With an interval of 1, a timer due at 1.0 but run at 1.3 is next due at 2.3.
            timer.Start = now;
            if (!timer.Repeats) {
                Removed.push_back(timer.Id);
            }
        }
    }
}

}  // namespace Velloran
