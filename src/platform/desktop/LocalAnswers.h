#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/async/ThreadPool.h"
#include "engine/core/Device.h"
#include "engine/core/Digest.h"
#include "engine/core/Registry.h"

namespace Velloran {

/// Puts the local form of a service into the registry, unless a test has put another there.
template <class Interface, class LocalForm>
void ProvideIfMissing() {
    if (!Registry::Find<Interface>()) {
        Registry::Provide<Interface>(std::make_shared<LocalForm>());
    }
}

/// Calls `answer` from another thread, as an outside service would. Answers come in the order they were asked for, and
/// count as background work until they have returned. Main thread only.
inline Task<> AnswerLater(std::function<void()> answer) {
    return RunInOrder("local services", std::move(answer));
}

/// An id that stays the same for this installation, and differs from service to service.
inline std::string LocalInstallationId(const std::string& service) {
    return Md5Hex(service + DeviceInfo::Instance().UniqueId);
}

/// A setting for a service that knows only texts.
inline std::string TextOf(const nlohmann::json& setting) {
    return setting.is_string() ? setting.get<std::string>() : setting.dump();
}

}  // namespace Velloran
