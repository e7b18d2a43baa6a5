/*
 * Keeps the attribution state of one run: the setters gather facts in `_session`, and Start writes
 * them out under a single event.
 */
#pragma once

#include "platform/Attribution.h"
#include "platform/desktop/analytics/Outbox.h"

namespace Velloran {

/// Writes to the outbox "attribution". The setting "install_conversion" is its answer; an empty one is a failure.
class LocalAttribution : public Attribution {
public:
    void SetIsDebug(bool isDebug) override { _isDebug = isDebug; }
    void Init(const std::string& developerKey, const std::string& storeId, ConversionCallbacks callbacks) override;
    // Each call replaces the whole earlier set instead of adding to it.
    void SetAdditionalData(const EventTexts& data) override { _session["additional_data"] = Outbox::ToJson(data); }
    void SetCustomerUserId(const std::string& id) override { _session["customer_user_id"] = id; }
    void Start() override;

    std::string AttributionId() const override;
    void SendEvent(const std::string& name, const EventTexts& values) override;
    void Log(const std::string& topic, const std::string& text) override;

private:
    Task<> AnswerConversion();

    Outbox _outbox{"attribution"};
    // What is set after Start is not part of the "$start" entry already written, so the ids and
    // additional data belong before it.
    Outbox::Json _session = Outbox::Json::object();
    ConversionCallbacks _callbacks;
    bool _isDebug = false;
};

}  // namespace Velloran
