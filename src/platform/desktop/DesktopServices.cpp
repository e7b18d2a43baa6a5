#include "platform/desktop/DesktopServices.h"

namespace Velloran {

void ProvideDesktopServices() {}

}  // namespace Velloran
