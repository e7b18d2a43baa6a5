/*
 * Gives the event functions their common way out: build the values, add the device facts if
 * wanted, then pass them to the event system on its standard route. It keeps no state.
 */
#include "services/analytics/EventSending.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/MainBus.h"
#include "app/device/ModelLowPhone.h"
#include "app/device/NativeUtil.h"
#include "engine/core/Device.h"
#include "services/analytics/EventTrackSystem.h"

namespace Velloran::EventTracker {

void Send(const std::string& eventName, const EventValues& values) {
    MainBus::Get<EventTrackSystem>().SendTrackEvent(eventName, values);
}

void SendAtMilestone(std::int64_t count, std::initializer_list<int> milestones, const char* pattern,
                     const EventValues& values) {
    // Only an exact hit sends. With milestones 5 and 10 and the pattern "level_{}", a count of 10
    // sends "level_10" and 11 sends nothing.
    if (std::ranges::count(milestones, count) > 0) {
        Send(fmt::format(fmt::runtime(pattern), count), values);
    }
}

// Existing keys are overwritten in place, so applying this twice adds no duplicates but refreshes
// the readings.
EventValues WithPerformance(EventValues values) {
    const DeviceInfo& device = DeviceInfo::Instance();
    EventFormat::Set(values, "memory_level", ModelLowPhone::Instance().LowMemoryLevel);
    EventFormat::Set(values, "avail_memory", ModelLowPhone::Instance().GetAvailMemory());
    EventFormat::Set(values, "total_memory_size", device.MemoryMegabytes);
    EventFormat::Set(values, "device_model", device.Model);
    EventFormat::Set(values, "low_memory", NativeUtil::IsCurrentlyLowMemory());
    EventFormat::Set(values, "cpu", device.ProcessorType);
    return values;
}

}  // namespace Velloran::EventTracker
