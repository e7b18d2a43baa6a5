/*
 * Answers the dependency check from a deployment setting and turns each logged event into one line
 * of the outbox.
 */
#include "platform/desktop/analytics/LocalGeneralAnalytics.h"

#include "engine/core/Deployment.h"
#include "platform/desktop/LocalAnswers.h"

namespace Velloran {

Status LocalGeneralAnalytics::CheckAndFixDependencies(std::function<void(bool available)> onChecked) {
    const std::string outcome = Deployment::Instance().Text("analytics_dependencies");
    if (outcome == "broken") {
        return Failure{"The dependency check cannot be started"};
    }
    // Any outcome other than "available" that gets here reports false, and "broken" has already
    // returned without calling onChecked.
    AnswerLater(std::bind_front(std::move(onChecked), outcome == "available"));
    return {};
}

void LocalGeneralAnalytics::LogEvent(const std::string& name, const EventValues& parameters) {
    _outbox.Append(name, Outbox::ToJson(parameters));
}

}  // namespace Velloran
