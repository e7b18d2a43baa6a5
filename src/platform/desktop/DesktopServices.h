#pragma once

namespace Velloran {

/// Puts the Linux form of every platform interface into the registry, but for those that a test has put there.
void ProvideDesktopServices();

}  // namespace Velloran
