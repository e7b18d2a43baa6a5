#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Registry.h"
#include "engine/core/Result.h"

namespace Velloran {

/// The deployment settings: addresses, keys and codes. The shipped file "Config/deployment.json" holds every key with
/// its default. Provided in the registry before the game starts and only read from then on, on any thread.
class Deployment {
public:
    static Deployment& Instance() { return Registry::Get<Deployment>(); }

    static Result<Deployment> LoadShipped();

    /// Replaces values key by key. A value of another kind than the one it replaces is refused.
    Status Override(const nlohmann::json& values);
    Status OverrideFromFile(const std::filesystem::path& file);

    /// Null when there is no such setting.
    const nlohmann::json& Value(const std::string& key) const;
    /// Empty when there is no such text.
    std::string Text(const std::string& key) const;

private:
    nlohmann::json _values = nlohmann::json::object();
};

}  // namespace Velloran
