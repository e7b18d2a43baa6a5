/*
 * Finds the resource folder from the path of the running executable and reads whole files below
 * it.
 */
#include "engine/core/Resources.h"

#include <fstream>
#include <sstream>

namespace Velloran::Resources {

const std::filesystem::path& Root() {
    static const std::filesystem::path root = [] {
        const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        const auto beside = folder / "resources";
        // Without a neighbouring folder, /opt/x/bin/game leads to /opt/x/share/tintworks.
        return std::filesystem::exists(beside) ? beside : folder.parent_path() / "share" / "tintworks";
    }();
    return root;
}

std::filesystem::path PathOf(std::string_view name) {
    return Root() / name;
}

std::optional<std::string> ReadText(std::string_view name) {
    const std::ifstream file(PathOf(name), std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file gives an empty string, not nullopt: inserting nothing merely sets the failbit
    // of text.
    text << file.rdbuf();
    return std::move(text).str();
}

}  // namespace Velloran::Resources
