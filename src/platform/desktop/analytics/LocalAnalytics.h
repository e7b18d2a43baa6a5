#pragma once

namespace Velloran {
/// Puts the local form of every analytics service into the registry, but for those that a test has put there. None
/// of them sends anything off the machine.
void ProvideLocalAnalytics();

}  // namespace Velloran
