#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Registry.h"
#include "engine/core/Result.h"

namespace Velloran {

/// The push service. Provided in the registry. Call it on the main thread; it answers on any.
class PushMessaging {
public:
    using Data = std::map<std::string, std::string>;
    using TokenHandler = std::function<void(const std::string& token)>;
    using MessageHandler = std::function<void(const std::string& sender, const Data& data)>;

    static PushMessaging& Instance() { return Registry::Get<PushMessaging>(); }
    virtual ~PushMessaging() = default;

    virtual Status Register(TokenHandler onToken, MessageHandler onMessage) = 0;
};

}  // namespace Velloran
