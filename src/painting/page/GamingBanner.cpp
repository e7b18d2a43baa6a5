/*
 * Shows and hides the page's banner on two triggers: a delayed first request, and an optional
 * timer that follows `ModelTimeCloseBanner`. `_isShowBanner` keeps requests and hidings in pairs,
 * and `_closed` stops new requests once the page leaves.
 */
#include "painting/page/GamingBanner.h"

#include "app/timing/TimeMgr.h"
#include "app/ui/UILayerController.h"
#include "app/util/UtilQuill.h"
#include "engine/async/Waits.h"
#include "services/ads/ModelAD.h"
#include "services/ads/ModelTimeCloseBanner.h"
#include "services/analytics/EventTracker.h"

namespace Velloran {
namespace {

constexpr int BannerDelayMilliseconds = 1000;

}  // namespace

void GamingBanner::OnCreate() {
    const ModelTimeCloseBanner& policy = ModelTimeCloseBanner::Instance();
    if (policy.IsNeedOpenTimer() && policy.GetTimerTime() > 0) {
        _logger.Log("add timer close banner ");
        TimeMgr::Instance().EveryTime(
            static_cast<float>(std::trunc(policy.GetTimerTime())), [this] { OnTimeCloseBanner(); }, this);
    }
}

Task<> GamingBanner::InitBannerAsync() {
    // `Close` may come during the wait; `ShowBannerAD` then sees `_closed` and asks for nothing.
    co_await Delay(BannerDelayMilliseconds);
    ShowBannerAD();
}

void GamingBanner::Close() {
    _closed = true;
    HideBannerAD();
}

void GamingBanner::ShowBannerAD() {
    _logger.Log("ShowBannerAD");
    if (_closed || _isShowBanner || UILayerController::Instance()->IsHasPopupView()) {
        return;
    }
    // Set with the request, not when the ad appears, so a second call in between does not ask
    // twice.
    _isShowBanner = true;
    // The height may arrive after the page is gone, hence the weak handle.
    ModelAD::Instance().ShowBanner([banner = WeakHandle(*this)](float height) {
        if (const auto alive = banner.Lock()) {
            alive->SetBannerOffset(height);
        }
    });
}

void GamingBanner::HideBannerAD() {
    _logger.Log("HideBannerAD");
    if (std::exchange(_isShowBanner, false)) {
        ModelAD::Instance().HideBanner();
    }
}

void GamingBanner::SetBannerOffset(float screenBannerHeight) {
    // A banner of 90 canvas units gives a bar of 220.
    _bottomBar->SetHeight(UtilQuill::ScreenHeightToCanvasHeight(screenBannerHeight) + BarHeight);
}

void GamingBanner::OnTimeCloseBanner() {
    const ModelTimeCloseBanner& policy = ModelTimeCloseBanner::Instance();
    const bool close = policy.IsNeedCloseBanner();
    // The event does not depend on `IsRunAction`, which only governs the showing and hiding below.
    if (close && policy.IsReport()) {
        EventTracker::RecordHandleLowMemory("close_timer_banner", "banner_ad", "gaming");
    }
    if (policy.IsRunAction()) {
        close ? HideBannerAD() : ShowBannerAD();
    }
}

}  // namespace Velloran
