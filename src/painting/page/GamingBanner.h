#pragma once

#include "app/util/DebugLogger.h"
#include "engine/scene/Node.h"

namespace Velloran {

/// Asks for the banner ad under the painting page, and keeps the colour strip above it. The banner goes with the page.
/// Main thread only.
class GamingBanner : public Component {
public:
    /// The bottom bar's height without a banner.
    static constexpr float BarHeight = 130;

    explicit GamingBanner(Handle<Node> bottomBar) : _bottomBar(std::move(bottomBar)) {}

    /// Asks a moment from now.
    Task<> InitBannerAsync();
    /// For good: the page is leaving.
    void Close();

protected:
    void OnCreate() override;
    void OnDestroy() override { Close(); }

private:
    void ShowBannerAD();
    void HideBannerAD();
    void SetBannerOffset(float screenBannerHeight);
    void OnTimeCloseBanner();

    Handle<Node> _bottomBar;
    bool _isShowBanner = false;
    bool _closed = false;
    DebugLogger _logger{"GamingController"};
};

}  // namespace Velloran
