/*
 * Records attribution events in an outbox and answers the question of where the installation came
 * from out of the deployment settings. Init must come before Start, which writes the collected
 * session and uses the callbacks.
 */
#include "platform/desktop/analytics/LocalAttribution.h"

#include "engine/async/Waits.h"
#include "engine/core/Deployment.h"
#include "engine/core/Log.h"
#include "platform/desktop/LocalAnswers.h"

namespace Velloran {
namespace {

constexpr double ConversionSeconds = 2;

}  // namespace

void LocalAttribution::Init(const std::string& /*developerKey*/, const std::string& storeId,
                            ConversionCallbacks callbacks) {
    _session["store_id"] = storeId;
    _callbacks = std::move(callbacks);
}

void LocalAttribution::Start() {
    _outbox.Append("$start", _session);
    AnswerConversion();
}

Task<> LocalAttribution::AnswerConversion() {
    co_await DelaySeconds(ConversionSeconds);
    const nlohmann::json& answer = Deployment::Instance().Value("install_conversion");
    // For JSON, null, {} and [] all count as empty, and so each of them leads to the failure
    // callback. Anything else is passed on as JSON text.
    if (answer.empty()) {
        AnswerLater(std::bind_front(_callbacks.ConversionDataFailed, "Nothing is known of this installation"));
    } else {
        AnswerLater(std::bind_front(_callbacks.ConversionData, answer.dump()));
    }
}

std::string LocalAttribution::AttributionId() const {
    return LocalInstallationId("attribution");
}

void LocalAttribution::SendEvent(const std::string& name, const EventTexts& values) {
    _outbox.Append(name, Outbox::ToJson(values));
}

void LocalAttribution::Log(const std::string& topic, const std::string& text) {
    if (_isDebug) {
        // The full name is needed, because within this class plain Log means this method.
        Velloran::Log::Info("Attribution {} {}", topic, text);
    }
}

}  // namespace Velloran
