/*
 * Turns the configured message into pairs of text and queues up to two answers, the token before
 * the message.
 */
#include "platform/desktop/analytics/LocalPushMessaging.h"

#include "engine/core/Deployment.h"
#include "platform/desktop/LocalAnswers.h"

namespace Velloran {

Status LocalPushMessaging::Register(TokenHandler onToken, MessageHandler onMessage) {
    Data data;
    for (const auto& [key, value] : Deployment::Instance().Value("push_message").items()) {
        data[key] = TextOf(value);
    }
    AnswerLater(std::bind_front(std::move(onToken), LocalInstallationId("push")));
    // Without data the message handler is dropped uncalled, and the registration still succeeds.
    if (!data.empty()) {
        AnswerLater(std::bind_front(std::move(onMessage), "local", std::move(data)));
    }
    return {};
}

}  // namespace Velloran
