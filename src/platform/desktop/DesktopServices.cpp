#include "platform/desktop/DesktopServices.h"

#include "platform/desktop/DesktopPlugin.h"

namespace Velloran {

void ProvideDesktopServices() {
    if (!Registry::Find<NativePlugin>()) {
        const auto plugin = std::make_shared<DesktopPlugin>();
        Registry::Provide<NativePlugin>(plugin);
        plugin->RelayApplicationEvents();
        plugin->WatchMemory();
    }
}

}  // namespace Velloran
