#pragma once

#include <string>

#include "app/BaseModel.h"
#include "app/util/Base64Custom.h"

namespace Velloran {

/// The identifiers of the ad and analytics services. The deployment settings hold them in Base64. Owned by `MainBus`.
class KeyModel : public BaseModel {
public:
    std::string MaxSdkKey() const { return Read("mediation_key"); }
    std::string MaxReward() const { return Read("mediation_rewarded_unit"); }
    std::string MaxInters() const { return Read("mediation_interstitial_unit"); }
    std::string MaxBanner() const { return Read("mediation_banner_unit"); }
    std::string AppsFlyerDevKey() const { return Read("attribution_key"); }
    std::string ThinkingHost() const { return Read("product_analytics_host"); }
    std::string ThinkingAppId() const { return Read("product_analytics_app_id"); }
    std::string AmazonAppId() const { return Read("bidding_app_id"); }
    std::string AmazonBannerPhone() const { return Read("bidding_phone_banner_slot"); }
    std::string AmazonBannerPad() const { return Read("bidding_tablet_banner_slot"); }
    std::string AmazonInters() const { return Read("bidding_interstitial_slot"); }
    std::string AmazonRewards() const { return Read("bidding_rewarded_slot"); }

private:
    /// A setting that does not decode is logged and reads as empty.
    std::string Read(const std::string& setting) const;

    Base64Custom _base64;
};

}  // namespace Velloran
