#pragma once

#include "platform/PushMessaging.h"

namespace Velloran {

/// Hands out a token and then, unless it is empty, the setting "push_message" as the data of one message.
class LocalPushMessaging : public PushMessaging {
public:
    Status Register(TokenHandler onToken, MessageHandler onMessage) override;
};

}  // namespace Velloran
