#pragma once

#include "engine/core/Application.h"

namespace Velloran {

inline constexpr const char* ProductName = "Tintworks";
inline constexpr const char* ProductIdentifier = "com.tintworks.color";
inline constexpr const char* ProductVersion = TINTWORKS_VERSION;

/// Tells the engine who it is running, and where that keeps its data.
inline void DescribeApplication(const std::filesystem::path& dataFolder, const std::string& launchUrl) {
    Application& application = Application::Instance();
    application.ProductName = ProductName;
    application.Identifier = ProductIdentifier;
    application.Version = ProductVersion;
    application.PersistentDataPath = dataFolder;
    application.LaunchUrl = launchUrl;
}

}  // namespace Velloran
