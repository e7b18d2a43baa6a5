#pragma once

namespace Velloran {

class OperationRecord;

/// The usage counters and analytics of a visit to the painting page. Main thread only.
namespace GamingEvents {

void OnEnterLevel();
void OnCompleted();
/// Before the leaving save, since it compares with the last saved progress.
void LeaveEventTrack(const OperationRecord& record);

}  // namespace GamingEvents

}  // namespace Velloran
