/*
 * Reads files whole and replaces them in one step. `ReplaceFile` fills a temporary file next to
 * the target and renames it into place, and `WriteFile` turns its failure into an exception.
 */
#include "content_service/Files.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include <fmt/format.h>
#include <unistd.h>

namespace Velloran::Content {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ostringstream content;
    // Inserting no characters sets the fail bit, so an empty file gives nullopt, as does one that
    // cannot be opened.
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content ? std::optional(std::move(content).str()) : std::nullopt;
}

bool ReplaceFile(const std::filesystem::path& path, const std::string& content) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    // The thread id keeps concurrent writers apart, and staying in the same folder keeps the
    // rename within one file system.
    const std::string temporary = fmt::format("{}.{}.tmp", path.string(), gettid());
    const std::unique_ptr<FILE, decltype(&std::fclose)> file(std::fopen(temporary.c_str(), "wbe"), std::fclose);
    // The content is synced before the rename, so that after a crash the target's name does not
    // lead to half-written data.
    const bool replaced = file && std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
                          std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0 &&
                          std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!replaced) {
        std::filesystem::remove(temporary, error);
    }
    return replaced;
}

void WriteFile(const std::filesystem::path& path, const std::string& content) {
    if (!ReplaceFile(path, content)) {
        throw std::runtime_error("Cannot write " + path.string());
    }
}

}  // namespace Velloran::Content
