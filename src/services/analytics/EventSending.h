#pragma once

#include <initializer_list>
#include <string>

#include "platform/EventValues.h"

namespace Velloran {

/// What the files of `EventTracker` share. Nobody else includes this.
namespace EventTracker {

/// On the standard route.
void Send(const std::string& eventName, const EventValues& values = {});

/// When `count` is one of the milestones, sends the event whose name is `pattern` with the count in place of its "{}".
void SendAtMilestone(std::int64_t count, std::initializer_list<int> milestones, const char* pattern,
                     const EventValues& values = {});

/// Adds the facts about the device and its memory.
EventValues WithPerformance(EventValues values);

}  // namespace EventTracker

}  // namespace Velloran
