#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The read-only files shipped with the program: the folder "resources" beside the executable or, once installed,
/// "share/tintworks" of the same prefix. Safe on any thread.
namespace Velloran::Resources {

const std::filesystem::path& Root();

/// `name` is relative to the root, as in "shaders/Area.frag".
std::filesystem::path PathOf(std::string_view name);
std::optional<std::string> ReadText(std::string_view name);

}  // namespace Velloran::Resources
