/*
 * Fills the registry with the desktop forms of the album, share sheet, plug-in, analytics, ads and
 * bidding.
 */
#include "platform/desktop/DesktopServices.h"

#include "platform/desktop/DesktopAlbum.h"
#include "platform/desktop/DesktopPlugin.h"
#include "platform/desktop/DesktopShareSheet.h"
#include "platform/desktop/LocalAnswers.h"
#include "platform/desktop/ads/LocalAdMediation.h"
#include "platform/desktop/ads/LocalBidding.h"
#include "platform/desktop/analytics/LocalAnalytics.h"

namespace Velloran {

void ProvideDesktopServices() {
    Registry::Provide<PhotoAlbum>(std::make_shared<DesktopAlbum>());
    Registry::Provide<ShareSheet>(std::make_shared<DesktopShareSheet>());
    // The plug-in is not left to ProvideIfMissing, because a new one must also be told to relay
    // events and to watch memory. One that is already there gets neither call.
    if (!Registry::Find<NativePlugin>()) {
        const auto plugin = std::make_shared<DesktopPlugin>();
        Registry::Provide<NativePlugin>(plugin);
        plugin->RelayApplicationEvents();
        plugin->WatchMemory();
    }
    ProvideLocalAnalytics();
    ProvideIfMissing<AdMediation, LocalAdMediation>();
    ProvideIfMissing<HeaderBidding, LocalHeaderBidding>();
    ProvideIfMissing<InAppBidding, LocalInAppBidding>();
}

}  // namespace Velloran
