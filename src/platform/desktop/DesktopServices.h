#pragma once

namespace Velloran {

/// Puts the Linux form of every platform interface into the registry.
void ProvideDesktopServices();

}  // namespace Velloran
