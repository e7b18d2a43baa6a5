#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Velloran::Content {

std::optional<std::string> ReadFile(const std::filesystem::path& path);
/// Makes the folder if need be. Other processes see the old content or the new, never a part.
[[nodiscard]] bool ReplaceFile(const std::filesystem::path& path, const std::string& content);
/// `ReplaceFile` for files that must be written: throws `std::runtime_error` when it fails.
void WriteFile(const std::filesystem::path& path, const std::string& content);

}  // namespace Velloran::Content
