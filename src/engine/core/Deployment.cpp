/*
 * Merges JSON settings into one table looked up by key. A file is parsed and handed to `Override`,
 * which checks each new value against the one that `Value` finds. Failures travel back as text,
 * and `OverrideFromFile` puts the file's path in front.
 */
#include "engine/core/Deployment.h"

#include <fstream>

#include <fmt/format.h>

#include "engine/core/Resources.h"

namespace Velloran {

Result<Deployment> Deployment::LoadShipped() {
    Deployment settings;
    if (const Status status = settings.OverrideFromFile(Resources::PathOf("Config/deployment.json")); !status) {
        return Failure{status.Error()};
    }
    return settings;
}

Status Deployment::Override(const nlohmann::json& values) {
    if (!values.is_object()) {
        return Failure{"they are not a JSON object"};
    }
    for (const auto& [key, value] : values.items()) {
        const nlohmann::json& current = Value(key);
        // An unknown key reads as null and takes a value of any kind. JSON numbers share one type
        // name, so 1.5 can replace 1, but null cannot replace a string.
        if (!current.is_null() && std::string_view(current.type_name()) != value.type_name()) {
            // Keys merged before this one keep their new values.
            return Failure{fmt::format("\"{}\" must be of type {}", key, current.type_name())};
        }
        _values[key] = value;
    }
    return {};
}

Status Deployment::OverrideFromFile(const std::filesystem::path& file) {
    std::error_code error;
    std::ifstream stream(file);
    // With exceptions off, bad JSON parses to a discarded value, which `Override` refuses as no
    // object.
    const Status status = stream && !std::filesystem::is_directory(file, error)
                              ? Override(nlohmann::json::parse(stream, nullptr, false))
                              : Failure{"the file cannot be opened"};
    if (!status) {
        return Failure{fmt::format("cannot read the settings in {}: {}", file.string(), status.Error())};
    }
    return {};
}

const nlohmann::json& Deployment::Value(const std::string& key) const {
    static const nlohmann::json missing;
    const auto found = _values.find(key);
    return found == _values.end() ? missing : *found;
}

std::string Deployment::Text(const std::string& key) const {
    const nlohmann::json& value = Value(key);
    return value.is_string() ? value.get<std::string>() : std::string();
}

}  // namespace Velloran
