#pragma once

#include "platform/ProductAnalytics.h"
#include "platform/desktop/analytics/Outbox.h"

namespace Velloran {

/// Writes to the outbox "product-analytics". An installation counts as new while that file does not exist.
class LocalProductAnalytics : public ProductAnalytics {
public:
    void Start(Node& carrier, const std::string& appId, const std::string& serverAddress) override;
    void EnableAutoTrack(int events) override;
    /// The outbox is its log.
    void EnableLog(bool /*enable*/) override {}

    std::string DistinctId() const override;
    void Track(const std::string& name, const EventValues& values) override;
    /// It queues nothing.
    void Flush() override {}
    void SetUserProperty(const std::string& name, const EventValues& value) override;

private:
    void SetInForeground(bool inForeground);

    Outbox _outbox{"product-analytics"};
    int _autoTracked = 0;
    bool _inForeground = false;
};

}  // namespace Velloran
