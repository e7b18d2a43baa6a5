#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Velloran::Content {

/// The name under which the game knows the service inside its own process.
constexpr auto LocalHostName = "content.localhost";

/// "home_config.json", as it was when the service was built.
nlohmann::ordered_json DefaultHomeConfig();

struct ServiceOptions {
    std::string SignKey;
    std::string PackageKey;
    /// Keeps the thumbnails and packages made so far. Any number of services and processes may share it. When empty,
    /// nothing is kept.
    std::filesystem::path CacheFolder;
    /// Where the certificate for clients to trust is written while the service runs; the temporary folder when empty.
    std::filesystem::path StateFolder;
    /// The date of the newest daily picture. When absent, it follows the machine's local date.
    std::optional<std::chrono::sys_days> Today;
    /// The launch answer's "param_config".
    nlohmann::ordered_json HomeConfig = DefaultHomeConfig();
    bool UseTls = true;
    std::string Address = "127.0.0.1";
    /// 0 takes any free port.
    int Port = 0;
    /// The host name in the addresses that the service hands out; clients reach it with the help of
    /// `ContentService::ConnectTo()`. When empty, those addresses hold the real address and port.
    std::string HostName = LocalHostName;
};

}  // namespace Velloran::Content
