#pragma once

#include "platform/HeaderBidding.h"
#include "platform/InAppBidding.h"

namespace Velloran {

/// Bids on every slot, from another thread.
class LocalHeaderBidding : public HeaderBidding {
public:
    void Initialize(const std::string& /*appId*/) override { _initialized = true; }
    void UseMediationAsAdNetwork() override {}
    void EnableLogging(bool enable) override { _logging = enable; }
    void RequestBid(const BidRequest& request, std::function<void(BidAnswer)> onAnswer) override;

protected:
    virtual BidAnswer Decide(const BidRequest& request);

private:
    bool _initialized = false;
    bool _logging = false;
};

/// Has no bidders to tell anything.
class LocalInAppBidding : public InAppBidding {
public:
    void EnableVerboseLogging() override {}
    void SetStoreUrl(const std::string& /*url*/) override {}
    std::string Version() const override { return "local"; }
};

}  // namespace Velloran
